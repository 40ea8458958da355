<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>Annuleren</translation>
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
        <translation>Apparaat %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>Afbeelding wordt verwerkt...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Afbeeldingsverwerking voltooid</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Markeerstift</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>Passend maken</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>90° rechtsom draaien</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>Apparaatdiagnose openen</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>Recente materialen</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Aantekenen</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>Aantekeningenpaneel samenvouwen</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Meer kleuren</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Lijnstijl</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Doorgetrokken</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Gestreept</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Gestippeld</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>90° draaien</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>Foto maken (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>Opname starten/stoppen (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>Beeld bevriezen (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>Opnamemicrofoon</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>Meer beeldinstellingen</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>Scannen...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>Apparaat verbonden</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>Apparaat losgekoppeld</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>Kan beeld niet draaien. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>Foto opgeslagen</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>In map weergeven</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>Document opgeslagen</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>Opname opgeslagen</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>bevroren</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>Livevoorvertoning hervatten (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>Opnamen bevatten microfoongeluid</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>Opnamen bevatten geen microfoongeluid</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Kleur kiezen</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>Beschikbaar zodra een apparaat is verbonden</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>Recente materialen %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>Het beeld kan tijdens het opnemen niet worden gedraaid</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>Draaien kan nadat de livevoorvertoning is hervat</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>Toegang tot microfoon aanvragen…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Opname wordt opgeslagen</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>Opname stoppen (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>Opname starten (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>Standaardmicrofoon van het systeem wordt opgenomen</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>De microfoon is gestopt, de opname gaat verder zonder geluid</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>Deze opname heeft geen geluid</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>Opnamen gebruiken de standaardmicrofoon van het systeem</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>Kan niet worden gewijzigd nadat de opname is gestart</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>Aantekeningenpaneel uitvouwen</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>Kan niet van modus wisselen tijdens een bewerking</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>Moduskeuze sluiten</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>Kies foto-, opname- of documentmodus</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>Opnamemodus</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>Automatisch bijsnijden</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>Handmatige selectie: sleep de vier hoeken naar de randen van het document</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>Handmatige selectie</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>Document scannen</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>Document scannen (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>Geen document gevonden. Pas de positie aan of gebruik handmatige selectie.</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>Rondleiding</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Systeem volgen</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>Logboeken en diagnose</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>De diagnoseservice is niet beschikbaar</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>Logboeken en diagnose exporteren</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>ZIP-bestanden (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>Diagnose geëxporteerd</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>Exporteren mislukt. Controleer of de doelmap beschrijfbaar is.</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>Kan geen tijdelijke map voor de diagnose maken</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>Kan diagnose niet verzamelen. Bekijk de logboeken.</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Venster sluiten</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>Ongeldige afbeelding of opslagpad</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>Kan map niet maken: %1</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Opslaan mislukt: %1</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>Er wordt al opgenomen</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Opname wordt opgeslagen</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>Pad van opnamebestand is leeg</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>Kan opnamemap niet maken: %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>Ongeldige videoresolutie: %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>Opname kan niet worden gestart (foutcode %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>Recorder kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>Microfoon niet beschikbaar, deze opname heeft geen geluid</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>Kan standaardmicrofoon van het systeem niet starten, de opname gaat verder zonder geluid</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>Kan opnamebeeld niet genereren</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>Videoframe kan niet worden geschreven (foutcode %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>Opname kan niet worden gestopt (foutcode %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>Het videobestand is niet gemaakt of is leeg</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>De microfoon is gestopt, de opname gaat verder zonder geluid</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>Er is een fout opgetreden tijdens de opname (foutcode %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Opname mislukt</translation>
    </message>
</context>
<context>
    <name>WhiteboardModule</name>
    <message>
        <source>展台</source>
        <translation>Documentcamera</translation>
    </message>
    <message>
        <source>实时展示画面，支持批注和录制</source>
        <translation>Livebeeld met aantekeningen en opname</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>Uitvoereffect</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Microfoon opnemen</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>Indien aan, bevatten opnamen geluid van de standaardmicrofoon van het systeem</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Naamgeving</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>Naamvoorvoegsel</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grijstinten</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>Zwart-wit (drempel)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>Zwart-wit (achtergrond verwijderd)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Volgnummer</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>Geen achtervoegsel</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>Voer een voorvoegsel in</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>Beeld bevroren: kan niet van modus wisselen. Hervat eerst de livevoorvertoning.</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>Kan huidig beeld niet ophalen</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>Apparaat niet geïnitialiseerd</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>Weergave niet geïnitialiseerd</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>Kan afbeelding niet samenstellen</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>Kan afbeelding niet opslaan</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>Kan document niet bijsnijden. Pas de positie aan of gebruik handmatige selectie.</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>Toegang tot microfoon wordt aangevraagd, even geduld</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>Beeld bevroren: kan niet opnemen. Hervat eerst de livevoorvertoning.</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Kan geen toegang tot de microfoon aanvragen</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>De microfoon is beperkt door het systeem of uw organisatie</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>Toegang tot de microfoon is niet toegestaan. Sta deze toe onder &apos;Systeemrechten&apos; in de instellingen.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>De microfoon kan momenteel niet worden gebruikt</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>Toegang tot de microfoon niet toegestaan, deze opname heeft geen geluid</translation>
    </message>
</context>
</TS>
