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
    <name>CameraService</name>
    <message>
        <source>设备 %1</source>
        <translation>Gerät %1</translation>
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
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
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
        <translation>Um 90° drehen</translation>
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
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Fenster schließen</translation>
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
        <source>保存失败: %1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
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
</context>
</TS>
