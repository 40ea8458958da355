<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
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
        <translation>Die Einstellungsdatei konnte nicht gesichert werden und bleibt unverändert; Einstellungen werden in %1 gespeichert</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>Start nicht möglich</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>ZorviRizadadore läuft bereits (Prozess %1), reagiert aber nicht. Beenden Sie diesen Prozess und starten Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>Geräteeigenschaften</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>Gerät getrennt, die Eigenschaften können nicht mehr angepasst werden</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>Dieses Gerät unterstützt keine Einstellung der Fokusentfernung</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>开</source>
        <translation>An</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Akkustand</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>Weißabgleichmodus</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>Manueller Weißabgleich</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>LED-Helligkeit</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>Belichtungsmodus</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>Autofokus (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>Manueller Fokus (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>Fokusentfernung</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>Gegenlichtkompensation</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>Netzfrequenz</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Aus</translation>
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
        <translation>Blende</translation>
    </message>
    <message>
        <source>水平转动</source>
        <translation>Schwenken</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Neigen</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Gerät</translation>
    </message>
</context>
<context>
    <name>CameraService</name>
    <message>
        <source>设备 %1</source>
        <translation>Gerät %1</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>新手引导</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>Einführung schließen</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>Einführung starten</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Loslegen</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>Zu Schritt %1: %2</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>Bild wird verarbeitet...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Bildverarbeitung abgeschlossen</translation>
    </message>
</context>
<context>
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Es wird nach Updates gesucht…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>Ein Update ist verfügbar</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Update herunterladen</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>Download %1%</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>Der Download läuft weiter, wenn Sie dieses Fenster schließen.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>Bereit zur Installation</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>Das Update ist bereit</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>Neu starten und installieren</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>Installation…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>Neustart zur Installation des Updates…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Sie verwenden die neueste Version</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Suche fehlgeschlagen</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>Updates konnten nicht gesucht werden</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>Download oder Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>Vorherige Version wiederhergestellt</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>Auf %1 zurückgesetzt</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>Die neue Version ist nicht gestartet; die bisherige Version wurde wieder geöffnet.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>Auf %1 aktualisiert</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>Der Update-Dienst ist nicht erreichbar. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>Die Update-Informationen wurden nicht bestätigt. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>Die Update-Dateien können nicht geschrieben werden. Prüfen Sie die Ordnerrechte und den freien Speicher.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>Der Download wurde unterbrochen; die aktuelle Version ist unverändert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>Die Update-Datei wurde nicht bestätigt; die aktuelle Version ist unverändert. Bitte laden Sie sie erneut herunter.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>Das Installationsprogramm konnte nicht starten. Die aktuelle Version ist unverändert; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>Beenden Sie das laufende Foto, den Scan oder die Aufnahme und setzen Sie dann das Update fort.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>ZorviRizadadore aktualisieren</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>Aktuelle Version %1  →  verfügbare Version %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>Legen Sie die App in den beschreibbaren Ordner ~/Applications/ZorviRizadadore.app oder ersetzen Sie diesen Ordner von Hand durch die neue Version.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>90° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>Gerätediagnose öffnen</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>Letzte Medien</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Anmerken</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>Anmerkungsleiste einklappen</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Weitere Farben</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Linienart</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Durchgezogen</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>90° drehen</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>Foto aufnehmen (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>Aufnahme starten/beenden (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>Bild einfrieren (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>Aufnahmemikrofon</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>Weitere Bildeinstellungen</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>Wird gescannt...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>Gerät getrennt</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>Bild kann nicht gedreht werden. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>Foto gespeichert</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>Dokument gespeichert</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>Aufnahme gespeichert</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>eingefroren</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>Live-Vorschau fortsetzen (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>Aufnahmen enthalten den Mikrofonton</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>Aufnahmen enthalten keinen Mikrofonton</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>Verfügbar, sobald ein Gerät verbunden ist</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>Letzte Medien %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>Während der Aufnahme kann das Bild nicht gedreht werden</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>Drehen ist nach Fortsetzen der Live-Vorschau möglich</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>Mikrofonzugriff wird angefordert…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Aufnahme wird gespeichert</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>Aufnahme beenden (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>Aufnahme starten (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>Standardmikrofon des Systems wird aufgenommen</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Das Mikrofon wurde beendet, die Aufnahme läuft ohne Ton weiter</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>Diese Aufnahme ist ohne Ton</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>Aufnahmen verwenden das Standardmikrofon des Systems</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>Kann nach Aufnahmebeginn nicht geändert werden</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>Anmerkungsleiste ausklappen</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>Moduswechsel während eines laufenden Vorgangs nicht möglich</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>Modusauswahl schließen</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>Foto-, Aufnahme- oder Dokumentmodus wählen</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>Aufnahmemodus</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>Automatisch zuschneiden</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>Manuelle Auswahl: Ziehen Sie die vier Ecken an die Dokumentränder</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>Manuelle Auswahl</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>Dokument scannen</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>Dokument scannen (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>Kein Dokument erkannt. Passen Sie die Lage an oder wählen Sie manuell.</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Systemeinstellung</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>Protokolle und Diagnose</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>Der Diagnosedienst ist nicht verfügbar</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>Protokolle und Diagnose exportieren</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>ZIP-Dateien (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>Diagnose exportiert</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>Export fehlgeschlagen. Prüfen Sie, ob der Zielordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>Temporärer Ordner für die Diagnose kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>Diagnose kann nicht erfasst werden. Bitte prüfen Sie die Protokolle.</translation>
    </message>
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>Gerät und Auflösung wählen und das Bild einstellen</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>Videoordner</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>Wird verarbeitet...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>Fotos und Aufnahmen erscheinen hier, sobald sie erstellt sind</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>Bitte öffnen Sie die Einführung, wenn die Aufnahme oder Berechtigungsanfrage beendet ist</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>Lernen Sie Ihren Arbeitsbereich kennen</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>Immer nur ein kurzer Tipp, kein Gerät nötig. Jederzeit überspringen und über die Titelleiste erneut öffnen.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>Geräte werden gesucht</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>Bitte warten, es wird nach einer verfügbaren Dokumentenkamera gesucht</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>Kein Gerät erkannt</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Schließen Sie eine Zorvi-Dokumentenkamera an oder prüfen Sie die USB-Verbindung</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>Die Verbindung zum Gerät wurde unterbrochen</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>Die Live-Vorschau wird fortgesetzt, sobald das Gerät wieder verbunden ist</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>Vorschau kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>Wählen Sie Gerät oder Auflösung erneut; schlägt das fehl, stecken Sie das USB-Kabel neu ein</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>Kamerazugriff erforderlich</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>Kamerazugriff ist durch das System eingeschränkt</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>Prüfen Sie die Kameraberechtigung unter „Einstellungen → Allgemein → Systemberechtigungen“ oder öffnen Sie die Gerätediagnose.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>Einstellungen können nicht gespeichert werden; Änderungen gehen nach einem Neustart verloren</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>Gerät verbinden und auswählen</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>Klicken Sie oben links auf den Gerätezugang, um Gerät oder Auflösung zu wählen. Kein Bild? Prüfen Sie zuerst die USB-Verbindung.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>Zum Stift greifen</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>Wählen Sie im Foto- oder Aufnahmemodus rechts den Stift und ziehen Sie zum Schreiben über das Bild. Linien, Pfeile und Formen finden Sie hier ebenfalls.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>Striche anpassen</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>Farbe über die Farbfelder wählen, Stärke mit dem Regler einstellen und darunter die Linienart wechseln. Gilt nur für das, was Sie als Nächstes zeichnen.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>Radieren und rückgängig machen</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>Der Radierer entfernt nur, was er überstreicht. Zu viel gelöscht? Klicken Sie auf „Zurück“; „Leeren“ entfernt alle Anmerkungen.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>Details ansehen</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>„Vergrößern“ wirkt sofort; danach ziehen Sie das Bild mit der mittleren Maustaste. „Einpassen“ zeigt wieder das ganze Bild, die Drehtaste ändert die Ausrichtung.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>Fotos und Einfrieren</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>Der Pfeil unten wechselt den Modus. Die Schneeflocke neben der Fototaste friert das Bild ein, ein weiterer Klick setzt es fort. Setzen Sie vor einem Moduswechsel die Live-Vorschau fort.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>Aufnahme und Ton</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>Wechseln Sie zur Aufnahme, klicken Sie auf Start und dann auf Stopp. Für Ton zuerst das Mikrofon einschalten; nach dem Stoppen warten, bis das Speichern fertig ist.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>Ein Dokument scannen</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>Wechseln Sie zu Dokument; standardmäßig wird automatisch zugeschnitten. Stimmt die Erkennung nicht, ziehen Sie die vier Ecken von Hand und klicken Sie auf „Dokument scannen“. Gespeichert wird ein einzelnes Bild.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>Fotos und Aufnahmen finden</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>Unten links sehen Sie die 6 neuesten Bilder oder Aufnahmen. Ältere Dateien öffnen Sie im Foto- oder Aufnahmeordner.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>Einstellungen und Hilfe</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>Kein Bild? Prüfen Sie in den Einstellungen die Berechtigungen oder öffnen Sie die Gerätediagnose. Um die Einführung erneut zu sehen, klicken Sie auf die Schaltfläche links neben den Einstellungen.</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>Ungültiges Bild oder ungültiger Speicherpfad</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>Ordner kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Keine Schreibberechtigung</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>Der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>Der Speicherordner existiert nicht</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>Bild kann nicht kodiert werden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>Aufnahme läuft bereits</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Aufnahme wird gespeichert</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>Pfad der Aufnahmedatei ist leer</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>Aufnahmeordner kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>Ungültige Videoauflösung: %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>Aufnahme konnte nicht gestartet werden (Fehlercode %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>Rekorder konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>Mikrofon nicht verfügbar, diese Aufnahme erfolgt ohne Ton</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>Standardmikrofon des Systems kann nicht gestartet werden, die Aufnahme läuft ohne Ton weiter</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>Aufnahmebild kann nicht erzeugt werden</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>Videobild konnte nicht geschrieben werden (Fehlercode %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>Aufnahme konnte nicht beendet werden (Fehlercode %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>Die Videodatei wurde nicht erstellt oder ist leer</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Das Mikrofon wurde beendet, die Aufnahme läuft ohne Ton weiter</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>Während der Aufnahme ist ein Fehler aufgetreten (Fehlercode %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Aufnahme fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. Der bisher aufgenommene Teil wurde gespeichert: %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>Der Datenträger ist voll, die Aufnahme wurde beendet</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>Wie die aktuelle Vorschauauflösung</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>Gerätediagnose</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Systemeinstellung</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Systemberechtigungen</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>Speicherort für Fotos wählen</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>Bild + Anmerkungen</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>Nur Originalbild</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>Anmerkungsausgabe</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>Ausgabegröße</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Laufende Nummer</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>仅前缀</source>
        <translation>Nur Präfix</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Benennung</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>Dateinamenpräfix</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>Beim Fotografieren Auslöseton abspielen</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>Speicherort für Aufnahmen wählen</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>Live-Anmerkungen einbeziehen</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>Mikrofonton aufnehmen</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>Verwendet das Standardmikrofon des Systems; nach Aufnahmebeginn nicht änderbar</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>Einfrieren / fortsetzen</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>Aufnahme starten / beenden</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>关闭浮层</source>
        <translation>Einblendungen schließen</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>Prüft das System und die angeschlossenen Videogeräte. Aktualisiert sich automatisch, wenn ein Gerät angeschlossen oder entfernt wird.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>Systemübersicht</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>An diesen Computer angeschlossene Geräte</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>Geräteinformationen kopieren</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>Diagnosepaket exportieren</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>Unbekannte Berechtigung</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>Für Live-Vorschau, Fotos und Aufnahmen</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>Nur bei Tonaufnahmen verwendet</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>Nicht angefragt</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>Durch System oder Organisation eingeschränkt</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>Vom System verwaltet</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>Unbestimmt</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>Zugriff anfordern</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>Wird angefordert…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>Systemberechtigung kann nicht angefordert werden</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>Systemberechtigungseinstellungen können nicht geöffnet werden</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Das Mikrofon ist durch das System oder Ihre Organisation eingeschränkt</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>Mikrofonzugriff nicht erlaubt, bleibt ausgeschaltet</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Mikrofonzugriff kann nicht angefordert werden</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>Mikrofonzugriff ist nicht erlaubt. Erlauben Sie ihn unter „Systemberechtigungen“.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Das Mikrofon kann derzeit nicht verwendet werden</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>Anwendung: %1</translation>
    </message>
    <message>
        <source>操作系统：%1</source>
        <translation>Betriebssystem: %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>Kernel: %1</translation>
    </message>
    <message>
        <source>架构：%1</source>
        <translation>Architektur: %1</translation>
    </message>
    <message>
        <source>QXSDK：%1</source>
        <translation>QXSDK: %1</translation>
    </message>
    <message>
        <source>%1权限：%2</source>
        <translation>Berechtigung %1: %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>Diagnoseschnittstelle nicht verfügbar</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>Kein angeschlossenes Gerät erkannt</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>%1 von %2 angezeigt</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>Insgesamt %1</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>Erkannt, noch nicht unterstützt</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>Erkannt, VID/PID nicht lesbar</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>Anderes Videogerät</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB (bestätigt)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>Unbenanntes Gerät</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>Geräteinformationen kopiert</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>Start nicht möglich</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>Das letzte Software-Update wurde nicht abgeschlossen und kann nicht automatisch wiederhergestellt werden. Löschen Sie die Datei %1 und öffnen Sie das Programm erneut.</translation>
    </message>
</context>
<context>
    <name>WhiteboardModule</name>
    <message>
        <source>展台</source>
        <translation>Dokumentenkamera</translation>
    </message>
    <message>
        <source>实时展示画面，支持批注和录制</source>
        <translation>Live-Bild mit Anmerkungen und Aufnahme</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>Ausgabeeffekt</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>Wenn aktiviert, enthalten Aufnahmen den Ton des Standardmikrofons</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Benennung</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>Namenspräfix</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>Schwarzweiß (Schwellenwert)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>Schwarzweiß (Hintergrund entfernt)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Laufende Nummer</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>Ohne Suffix</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>Präfix eingeben</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>Das Bild ist eingefroren: Moduswechsel nicht möglich. Setzen Sie zuerst die Live-Vorschau fort.</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>Aktuelles Bild kann nicht abgerufen werden</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>Gerät nicht initialisiert</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>Ansicht nicht initialisiert</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>Bild konnte nicht zusammengesetzt werden</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>Bild konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>Dokument konnte nicht zugeschnitten werden. Passen Sie seine Lage an oder wählen Sie manuell.</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>Mikrofonzugriff wird angefordert, bitte warten</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>Das Bild ist eingefroren: Aufnahme nicht möglich. Setzen Sie zuerst die Live-Vorschau fort.</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Mikrofonzugriff kann nicht angefordert werden</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Das Mikrofon ist durch das System oder Ihre Organisation eingeschränkt</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>Mikrofonzugriff ist nicht erlaubt. Erlauben Sie ihn in den Einstellungen unter „Systemberechtigungen“.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Das Mikrofon kann derzeit nicht verwendet werden</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>Mikrofonzugriff nicht erlaubt, diese Aufnahme erfolgt ohne Ton</translation>
    </message>
    <message>
        <source>保存图像失败：%1</source>
        <translation>Bild konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>Fotos werden noch gespeichert. Bitte gleich noch einmal versuchen</translation>
    </message>
</context>
</TS>
