<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>设置文件无法备份，已原样保留；设置改存到 %1</source>
        <translation>Impossible de sauvegarder le fichier de réglages, laissé tel quel ; les réglages sont enregistrés dans %1</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>Impossible de démarrer</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>ZorviRizadadore est déjà en cours d&apos;exécution (processus %1) mais ne répond pas. Terminez ce processus, puis relancez.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>Propriétés de l&apos;appareil</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>Appareil déconnecté, impossible de régler ses propriétés</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>Cet appareil ne prend pas en charge le réglage de la distance de mise au point</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>Mode de balance des blancs</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>Balance des blancs automatique</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>Luminosité de la LED</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>Mode d&apos;exposition</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>Mode de mise au point</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>Mise au point automatique (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>Mise au point manuelle (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>Distance de mise au point</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>Compensation du contre-jour</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>Fréquence du secteur</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>光圈</source>
        <translation>Diaphragme</translation>
    </message>
    <message>
        <source>水平转动</source>
        <translation>Panoramique</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
</context>
<context>
    <name>CameraService</name>
    <message>
        <source>设备 %1</source>
        <translation>Appareil %1</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>新手引导</source>
        <translation>Visite guidée</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>Fermer la visite</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>Commencer la visite</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>Aller à l&apos;étape %1 : %2</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>Traitement de l&apos;image...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Traitement de l&apos;image terminé</translation>
    </message>
</context>
<context>
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>Une mise à jour est disponible</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>Téléchargement %1%</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>Le téléchargement se poursuit après la fermeture de cette fenêtre.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>Prêt à installer</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>La mise à jour est prête</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>Redémarrer et installer</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>Installation…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>Redémarrage pour installer la mise à jour…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Vous utilisez la dernière version</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>Capture en cours</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Échec de la vérification</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>Échec du téléchargement ou de la vérification</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>Version précédente restaurée</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>Version %1 restaurée</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>La nouvelle version n&apos;a pas démarré ; la version précédente a été rouverte.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>Mis à jour vers la version %1</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>Impossible de joindre le service de mise à jour. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>Les informations de mise à jour n&apos;ont pas été validées. Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>Impossible d&apos;écrire les fichiers de mise à jour. Vérifiez les autorisations du dossier et l&apos;espace libre.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>Le téléchargement a été interrompu ; la version actuelle n&apos;a pas changé. Réessayez.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>Le fichier de mise à jour n&apos;a pas été validé ; la version actuelle n&apos;a pas changé. Téléchargez-le à nouveau.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>Le programme d&apos;installation n&apos;a pas pu démarrer. La version actuelle n&apos;a pas changé ; réessayez.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>Terminez la photo, la numérisation ou l&apos;enregistrement en cours, puis poursuivez la mise à jour.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>Mettre à jour ZorviRizadadore</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>Version actuelle %1  →  version disponible %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>Placez l&apos;application dans le dossier modifiable ~/Applications/ZorviRizadadore.app, ou remplacez ce dossier à la main par la nouvelle version.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Rotation de 90° dans le sens horaire</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>Ouvrir le diagnostic de l&apos;appareil</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>Éléments récents</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Annoter</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>Réduire le panneau d&apos;annotation</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Plus de couleurs</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Style de trait</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Pointillé</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Pivoter 90°</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>Prendre une photo (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>Démarrer/arrêter l&apos;enregistrement (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>Figer l&apos;image (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>Microphone d&apos;enregistrement</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>Plus de réglages d&apos;image</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>Numérisation...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>Appareil déconnecté</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>Impossible de faire pivoter l&apos;image. Réessayez.</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>Photo enregistrée</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>Document enregistré</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>Vidéo enregistrée</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>Image figée</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>Reprendre l&apos;aperçu en direct (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>Les vidéos incluront le son du microphone</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>Les vidéos n&apos;incluront pas le son du microphone</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>Disponible une fois un appareil connecté</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>Éléments récents %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>Impossible de faire pivoter l&apos;image pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>La rotation est possible après la reprise de l&apos;aperçu en direct</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>Demande d&apos;accès au microphone…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Enregistrement de la vidéo</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>Arrêter l&apos;enregistrement (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>Démarrer l&apos;enregistrement (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>Enregistrement du microphone par défaut du système</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Le microphone s&apos;est arrêté, l&apos;enregistrement continue sans son</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>Cette vidéo est sans son</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>Les vidéos utiliseront le microphone par défaut du système</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>Non modifiable une fois l&apos;enregistrement démarré</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>Développer le panneau d&apos;annotation</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>Impossible de changer de mode pendant une opération</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>Fermer le choix du mode</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>Choisir le mode photo, vidéo ou document</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>Mode de capture</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>Recadrage auto</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>Sélection manuelle : faites glisser les quatre coins sur les bords du document</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>Sélection manuelle</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>Numériser le document</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>Numériser le document (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>Aucun document détecté. Ajustez sa position ou utilisez la sélection manuelle.</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>Visite guidée</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>Journaux et diagnostic</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>Le service de diagnostic n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>Exporter les journaux et le diagnostic</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>Fichiers ZIP (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>Diagnostic exporté</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>Échec de l&apos;exportation. Vérifiez que le dossier cible est accessible en écriture.</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>Impossible de créer un dossier temporaire pour le diagnostic</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>Impossible de collecter le diagnostic. Consultez les journaux.</translation>
    </message>
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>Choisissez l&apos;appareil et la résolution, et réglez l&apos;image</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>Dossier des images</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>Dossier des vidéos</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>Les photos et vidéos apparaissent ici une fois prises</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>Ouvrez la visite guidée une fois l&apos;enregistrement ou la demande d&apos;autorisation terminé</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>Découvrez votre espace de travail</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>Une astuce à la fois, sans appareil connecté. Passez-la quand vous voulez et rouvrez-la depuis la barre de titre.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>Recherche des appareils</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>Veuillez patienter, recherche d&apos;un visualiseur disponible</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>Aucun appareil détecté</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Connectez un visualiseur Zorvi ou vérifiez la connexion USB</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>La connexion à l&apos;appareil a été interrompue</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>L&apos;aperçu en direct reprendra dès que l&apos;appareil sera reconnecté</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>Impossible de démarrer l&apos;aperçu</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>Choisissez à nouveau l&apos;appareil ou la résolution ; en cas d&apos;échec, rebranchez le câble USB</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>L&apos;accès à la caméra est requis</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>L&apos;accès à la caméra est restreint par le système</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>Vérifiez l&apos;autorisation de la caméra dans « Paramètres → Général → Autorisations système », ou ouvrez le diagnostic de l&apos;appareil.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>Impossible d&apos;écrire les paramètres dans le fichier ; les modifications seront perdues au redémarrage</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>Connecter et choisir un appareil</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>Cliquez sur l&apos;accès à l&apos;appareil en haut à gauche pour choisir un appareil ou une résolution. Pas d&apos;image ? Vérifiez d&apos;abord la connexion USB.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>Prenez le stylo</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>En mode photo ou vidéo, choisissez le stylo à droite et faites glisser sur l&apos;image pour écrire. Lignes, flèches et formes sont aussi ici.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>Régler le trait</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>Choisissez la couleur dans les pastilles, l&apos;épaisseur avec le curseur et le style de trait en dessous. Ne s&apos;applique qu&apos;à ce que vous dessinerez ensuite.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>Effacer et annuler</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>La gomme n&apos;efface que ce qu&apos;elle touche. Trop effacé ? Cliquez sur « Annuler » ; « Effacer » supprime toutes les annotations.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>Voir les détails</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>« Zoom avant » agit immédiatement ; une fois zoomé, faites glisser l&apos;image avec le bouton central de la souris. « Ajuster » réaffiche toute l&apos;image et le bouton de rotation change son orientation.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>Photos et image figée</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>La flèche en bas change de mode. Le flocon à côté du bouton photo fige l&apos;image ; cliquez à nouveau pour reprendre. Reprenez l&apos;aperçu en direct avant de changer de mode.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>Vidéo et son</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>Passez en mode vidéo, cliquez sur démarrer puis sur arrêter. Pour le son, activez d&apos;abord le microphone ; après l&apos;arrêt, attendez la fin de l&apos;enregistrement du fichier.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>Numériser un document</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>Passez en mode document ; le recadrage est automatique par défaut. Si la détection est imprécise, faites glisser les quatre coins à la main, puis cliquez sur « Numériser le document ». Chaque numérisation est enregistrée en une image.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>Retrouver photos et vidéos</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>En bas à gauche, retrouvez vos 6 images ou vidéos les plus récentes. Ouvrez les fichiers plus anciens depuis le dossier des photos ou des vidéos.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>Paramètres et aide</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>Pas d&apos;image ? Consultez les autorisations dans les paramètres ou ouvrez le diagnostic de l&apos;appareil. Pour revoir la visite, cliquez sur le bouton à gauche des paramètres.</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>Image ou chemin d&apos;enregistrement non valide</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>Impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Autorisation d&apos;écriture refusée</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>Le disque est en lecture seule</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>Le dossier d&apos;enregistrement n&apos;existe pas</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>Erreur lors de l&apos;écriture du fichier</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>Impossible d&apos;encoder l&apos;image</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>Enregistrement déjà en cours</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Enregistrement de la vidéo en cours</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>Le chemin du fichier vidéo est vide</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>Impossible de créer le dossier des vidéos : %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>Résolution vidéo non valide : %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>Impossible de démarrer l&apos;enregistrement (code d&apos;erreur %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>Impossible de créer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>Microphone indisponible, cette vidéo sera enregistrée sans son</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>Impossible de démarrer le microphone par défaut du système, l&apos;enregistrement continue sans son</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>Impossible de produire l&apos;image de la vidéo</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>Impossible d&apos;écrire une image vidéo (code d&apos;erreur %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>Impossible d&apos;arrêter l&apos;enregistrement (code d&apos;erreur %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>Le fichier vidéo n&apos;a pas été créé ou est vide</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Le microphone s&apos;est arrêté, l&apos;enregistrement continue sans son</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>Une erreur s&apos;est produite pendant l&apos;enregistrement (code d&apos;erreur %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. La partie déjà enregistrée a été sauvegardée : %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>Le disque est plein, l&apos;enregistrement s&apos;est arrêté</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>Identique à la résolution de l&apos;aperçu</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>Diagnostic de l&apos;appareil</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Autorisations système</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>Choisir où enregistrer les photos</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>Image + annotations</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>Image d&apos;origine uniquement</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>Sortie des annotations</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>Taille de sortie</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>仅前缀</source>
        <translation>Préfixe uniquement</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Nommage</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>Préfixe du nom de fichier</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>Jouer un son d&apos;obturateur à la prise de photo</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>Choisir où enregistrer les vidéos</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>Inclure les annotations en direct</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>Enregistrer le son du microphone</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>Utilise le microphone par défaut du système ; non modifiable une fois l&apos;enregistrement démarré</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>Figer / reprendre</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>Démarrer / arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>关闭浮层</source>
        <translation>Fermer les panneaux flottants</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>Vérifie le système et les appareils vidéo connectés. Se met à jour automatiquement lors du branchement ou du retrait d&apos;un appareil.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>Résumé du système</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>Appareils connectés à cet ordinateur</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Reconnaissance</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>Copier les informations de l&apos;appareil</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>Exporter le paquet de diagnostic</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. Tous droits réservés.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>Autorisation inconnue</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>Pour l&apos;aperçu en direct, les photos et les vidéos</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>Utilisé uniquement pour enregistrer le son</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>Non demandé</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>Restreint par le système ou l&apos;organisation</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>Géré par le système</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>Indéterminé</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>Demander l&apos;accès</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Ouvrir les réglages du système</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>Demande en cours…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>Impossible de demander l&apos;autorisation système</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>Impossible d&apos;ouvrir les réglages des autorisations système</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Le microphone est restreint par le système ou votre organisation</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>L&apos;accès au microphone n&apos;est pas autorisé, il reste désactivé</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Impossible de demander l&apos;accès au microphone</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>L&apos;accès au microphone n&apos;est pas autorisé. Autorisez-le dans « Autorisations système ».</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Le microphone ne peut pas être utilisé pour le moment</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>Application : %1</translation>
    </message>
    <message>
        <source>操作系统：%1</source>
        <translation>Système d&apos;exploitation : %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>Noyau : %1</translation>
    </message>
    <message>
        <source>架构：%1</source>
        <translation>Architecture : %1</translation>
    </message>
    <message>
        <source>QXSDK：%1</source>
        <translation>QXSDK : %1</translation>
    </message>
    <message>
        <source>%1权限：%2</source>
        <translation>Autorisation %1 : %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>Interface de diagnostic indisponible</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>Aucun appareil connecté détecté</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>%1 sur %2 affichés</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>%1 au total</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>Pris en charge</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>Détecté, pas encore pris en charge</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>Détecté, VID/PID illisible</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>Autre appareil vidéo</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB (confirmé)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>Appareil sans nom</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>Informations de l&apos;appareil copiées</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>Démarrage impossible</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>La dernière mise à jour du logiciel n&apos;a pas abouti et ne peut pas être rétablie automatiquement. Supprimez le fichier %1, puis rouvrez le programme.</translation>
    </message>
</context>
<context>
    <name>WhiteboardModule</name>
    <message>
        <source>展台</source>
        <translation>Visualiseur</translation>
    </message>
    <message>
        <source>实时展示画面，支持批注和录制</source>
        <translation>Image en direct avec annotations et enregistrement</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>Effet de sortie</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Enregistrer le microphone</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>Si activé, les vidéos incluent le son du microphone par défaut du système</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Nommage</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>Préfixe du nom</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>Noir et blanc (seuil)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>Noir et blanc (fond nettoyé)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>Sans suffixe</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>Saisir un préfixe</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>Image figée : impossible de changer de mode. Reprenez d&apos;abord l&apos;aperçu en direct.</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>Impossible d&apos;obtenir l&apos;image actuelle</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>Appareil non initialisé</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>Vue non initialisée</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>Impossible de composer l&apos;image</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>Impossible d&apos;enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>Impossible de recadrer le document. Ajustez sa position ou utilisez la sélection manuelle.</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>Demande d&apos;accès au microphone en cours, veuillez patienter</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>Image figée : impossible d&apos;enregistrer. Reprenez d&apos;abord l&apos;aperçu en direct.</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Impossible de demander l&apos;accès au microphone</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Le microphone est restreint par le système ou votre organisation</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>L&apos;accès au microphone n&apos;est pas autorisé. Autorisez-le dans « Autorisations système » des paramètres.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Le microphone ne peut pas être utilisé pour le moment</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>L&apos;accès au microphone n&apos;est pas autorisé, cette vidéo sera enregistrée sans son</translation>
    </message>
    <message>
        <source>保存图像失败：%1</source>
        <translation>Impossible d&apos;enregistrer l&apos;image: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>Les photos sont encore en cours d&apos;enregistrement. Réessayez dans un instant</translation>
    </message>
</context>
</TS>
