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
    <name>CameraService</name>
    <message>
        <source>设备 %1</source>
        <translation>Appareil %1</translation>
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
        <translation>Tout effacer</translation>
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
        <translation>Ajuster à la vue</translation>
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
        <translation>Rotation de 90°</translation>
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
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Fermer la fenêtre</translation>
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
        <source>保存失败: %1</source>
        <translation>Échec de l&apos;enregistrement : %1</translation>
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
</context>
</TS>
