<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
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
        <translation>Enhet %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>Bearbetar bild...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Bildbehandlingen är klar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>Markera</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Överstrykningspenna</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>Anpassa till vyn</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Rotera 90° medurs</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>Öppna enhetsdiagnostik</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>Senaste material</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Anteckna</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>Fäll ihop anteckningspanelen</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Fler färger</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Tjocklek</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Linjestil</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Heldragen</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Streckad</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Prickad</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Rotera 90°</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>Ta foto (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>Starta/stoppa inspelning (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>Frys bilden (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>Inspelningsmikrofon</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>Fler bildinställningar</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>Skannar...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>Enheten är ansluten</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>Enheten är frånkopplad</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>Det går inte att rotera bilden. Försök igen.</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>Fotot har sparats</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Visa i mappen</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>Dokumentet har sparats</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>Inspelningen har sparats</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>fryst</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>Återuppta livevisning (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>Inspelningar får ljud från mikrofonen</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>Inspelningar får inget ljud från mikrofonen</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Välj en färg</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>Tillgängligt när en enhet är ansluten</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>Senaste material %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>Bilden kan inte roteras under inspelning</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>Rotation går när livevisningen har återupptagits</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>Begär åtkomst till mikrofonen…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Sparar inspelningen</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>Stoppa inspelning (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>Starta inspelning (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>Spelar in systemets standardmikrofon</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Mikrofonen har stoppats, inspelningen fortsätter utan ljud</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>Den här inspelningen är utan ljud</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>Inspelningar använder systemets standardmikrofon</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>Kan inte ändras när inspelningen har startat</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>Fäll ut anteckningspanelen</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>Det går inte att byta läge medan en åtgärd pågår</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>Stäng lägesvalet</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>Välj foto-, inspelnings- eller dokumentläge</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>Tagningsläge</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>Automatisk beskärning</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>Manuellt val: dra de fyra hörnen till dokumentets kanter</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>Manuellt val</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Stoppa inspelning</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Sparar...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Starta inspelning</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>Skanna dokument</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>Skanna dokument (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>Inget dokument hittades. Justera läget eller använd manuellt val.</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>Introduktion</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Följ systemet</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>Loggar och diagnostik</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>Diagnostiktjänsten är inte tillgänglig</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>Exportera loggar och diagnostik</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>ZIP-filer (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>Diagnostiken har exporterats</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>Exporten misslyckades. Kontrollera att målmappen är skrivbar.</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>Det går inte att skapa en tillfällig mapp för diagnostiken</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>Det går inte att samla in diagnostiken. Kontrollera loggarna.</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Stäng fönstret</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>Ogiltig bild eller sparsökväg</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>Det går inte att skapa mappen: %1</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Det gick inte att spara: %1</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>Inspelning pågår redan</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Sparar inspelningen</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>Sökvägen till inspelningsfilen är tom</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>Det går inte att skapa inspelningsmappen: %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>Ogiltig videoupplösning: %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>Det gick inte att starta inspelningen (felkod %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>Det gick inte att skapa inspelaren</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>Mikrofonen är inte tillgänglig, den här inspelningen blir utan ljud</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>Det går inte att starta systemets standardmikrofon, inspelningen fortsätter utan ljud</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>Det går inte att skapa inspelningsbilden</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>Det gick inte att skriva en videobildruta (felkod %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>Det gick inte att stoppa inspelningen (felkod %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>Videofilen skapades inte eller är tom</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Mikrofonen har stoppats, inspelningen fortsätter utan ljud</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>Ett fel uppstod under inspelningen (felkod %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Inspelningen misslyckades</translation>
    </message>
</context>
<context>
    <name>WhiteboardModule</name>
    <message>
        <source>展台</source>
        <translation>Dokumentkamera</translation>
    </message>
    <message>
        <source>实时展示画面，支持批注和录制</source>
        <translation>Livebild med anteckningar och inspelning</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>Utdataeffekt</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Utdataformat</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Spela in mikrofon</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>När det är på innehåller inspelningar ljud från systemets standardmikrofon</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Namngivning</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>Namnprefix</translation>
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
        <translation>Gråskala</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>Svartvitt (tröskel)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>Svartvitt (rensad bakgrund)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Löpnummer</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>Inget suffix</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Sparar...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Stoppa inspelning</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Starta inspelning</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>Ange ett prefix</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>Bilden är fryst: det går inte att byta läge. Återuppta först livevisningen.</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>Det går inte att hämta aktuell bildruta</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>Enheten har inte initierats</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>Vyn har inte initierats</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>Det gick inte att sammanställa bilden</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>Det gick inte att spara bilden</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>Det gick inte att beskära dokumentet. Justera läget eller använd manuellt val.</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>Begär åtkomst till mikrofonen, vänta</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>Bilden är fryst: det går inte att spela in. Återuppta först livevisningen.</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Det går inte att begära åtkomst till mikrofonen</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Mikrofonen är begränsad av systemet eller organisationen</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>Åtkomst till mikrofonen är inte tillåten. Tillåt den under ”Systembehörigheter” i inställningarna.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Mikrofonen kan inte användas just nu</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>Åtkomst till mikrofonen är inte tillåten, inspelningen blir utan ljud</translation>
    </message>
</context>
</TS>
