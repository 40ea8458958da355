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
    <name>Application</name>
    <message>
        <source>设置文件无法备份，已原样保留；设置改存到 %1</source>
        <translation>Het instellingenbestand kon niet worden geback-upt en blijft ongewijzigd; instellingen worden opgeslagen in %1</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>Kan niet starten</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>ZorviRizadadore draait al (proces %1) maar reageert niet. Beëindig dat proces en start opnieuw.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>Apparaateigenschappen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>Apparaat losgekoppeld; eigenschappen kunnen niet meer worden aangepast</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>Dit apparaat ondersteunt geen aanpassing van de scherpstelafstand</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Begrepen</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Scherpte</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Versterking</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>Witbalansmodus</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>Automatische witbalans</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>Handmatige witbalans</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Kleurtemperatuur</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>LED-helderheid</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>Belichtingsmodus</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>Belichtingstijd</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>Scherpstelmodus</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>Autofocus (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>Handmatig scherpstellen (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>Scherpstelafstand</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>Tegenlichtcompensatie</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>Netfrequentie</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Uit</translation>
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
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>水平转动</source>
        <translation>Pannen</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Kantelen</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Apparaat</translation>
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
    <name>GuideDialog</name>
    <message>
        <source>新手引导</source>
        <translation>Rondleiding</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Stap %1 van %2</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>Rondleiding sluiten</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>Rondleiding starten</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>Ga naar stap %1: %2</translation>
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
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>Nieuwe versie</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>Er is een update beschikbaar</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>Downloaden %1%</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>Update wordt gedownload</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>Het downloaden gaat door nadat u dit venster sluit.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>Klaar om te installeren</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>De update staat klaar</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>Opnieuw starten en installeren</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>Installeren…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>Opnieuw starten om de update te installeren…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>Up-to-date</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>U gebruikt de nieuwste versie</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>Opname bezig</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Controle mislukt</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>Kan niet controleren op updates</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Update mislukt</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>Downloaden of verifiëren mislukt</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>Vorige versie hersteld</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>Teruggezet naar %1</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>De nieuwe versie kon niet starten; de vorige versie is weer geopend.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>Bijgewerkt naar %1</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>Kan de updateservice niet bereiken. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>De update-informatie is niet geverifieerd. Er is niets geïnstalleerd.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>Kan de updatebestanden niet schrijven. Controleer de maprechten en de vrije ruimte.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>Het downloaden is onderbroken; de huidige versie is ongewijzigd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>Het updatebestand is niet geverifieerd; de huidige versie is ongewijzigd. Download het opnieuw.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>Het installatieprogramma kon niet starten. De huidige versie is ongewijzigd; probeer het opnieuw.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>Rond de lopende foto, scan of opname af en ga daarna verder met de update.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>ZorviRizadadore bijwerken</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>Huidige versie %1  →  beschikbare versie %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>Zet de app in de beschrijfbare map ~/Applications/ZorviRizadadore.app of werk hem handmatig bij door die map te vervangen door de nieuwe versie.</translation>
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
        <translation>Marker</translation>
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
        <translation>Terug</translation>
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
        <translation>Passend</translation>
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
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>Kies apparaat en resolutie en pas het beeld aan</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>Afbeeldingenmap</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>Videomap</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>Verwerken...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>Foto&apos;s en opnamen verschijnen hier zodra ze gemaakt zijn</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>Open de rondleiding zodra de opname of de toestemmingsaanvraag is afgerond</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>Maak kennis met je werkruimte</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>Telkens één korte tip, geen apparaat nodig. Sla hem over wanneer je wilt en open hem opnieuw via de titelbalk.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>Apparaten zoeken</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>Even geduld, er wordt gezocht naar een beschikbare documentcamera</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>Geen apparaat gevonden</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Sluit een Zorvi-documentcamera aan of controleer de USB-verbinding</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>De verbinding met het apparaat is verbroken</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>De livevoorvertoning gaat verder zodra het apparaat opnieuw is verbonden</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>Kan voorvertoning niet starten</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>Kies het apparaat of de resolutie opnieuw; lukt dat niet, sluit de USB-kabel dan opnieuw aan</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>Toegang tot de camera is vereist</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>Toegang tot de camera is beperkt door het systeem</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>Controleer de cameratoestemming onder &apos;Instellingen → Algemeen → Systeemrechten&apos; of open de apparaatdiagnose.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>Instellingen kunnen niet naar bestand worden geschreven; wijzigingen gaan verloren na een herstart</translation>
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
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>Apparaat verbinden en kiezen</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>Klik linksboven op de apparaatknop om een apparaat of resolutie te kiezen. Geen beeld? Controleer eerst de USB-verbinding.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>Pak de pen</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>Kies in foto- of opnamemodus rechts de pen en sleep over het beeld om te schrijven. Lijnen, pijlen en vormen vind je hier ook.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>Lijnen aanpassen</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>Kies een kleur met de kleurvakjes, de dikte met de schuifregelaar en wissel eronder de lijnstijl. Geldt alleen voor wat je hierna tekent.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>Wissen en ongedaan maken</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>De gum wist alleen waar hij overheen gaat. Te veel gewist? Klik op &apos;Terug&apos;; &apos;Wissen&apos; verwijdert alle aantekeningen.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>Details bekijken</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>&apos;Inzoomen&apos; werkt meteen; sleep daarna het beeld met de middelste muisknop. &apos;Passend&apos; toont weer het hele beeld en de draaiknop past de richting aan.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>Foto&apos;s en bevriezen</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>De pijl onderaan wisselt van modus. De sneeuwvlok naast de fotoknop bevriest het beeld; klik opnieuw om te hervatten. Hervat de livevoorvertoning voordat je van modus wisselt.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>Opname en geluid</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>Schakel naar opnemen, klik op start en daarna op stop. Wil je geluid, zet dan eerst de microfoon aan; wacht na het stoppen tot het opslaan klaar is.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>Een document scannen</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>Schakel naar document; standaard wordt automatisch bijgesneden. Klopt de herkenning niet, sleep dan de vier hoeken met de hand en klik op &apos;Document scannen&apos;. Opgeslagen als één afbeelding.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>Foto&apos;s en opnamen vinden</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>Linksonder zie je de 6 nieuwste afbeeldingen of opnamen. Oudere bestanden open je vanuit de foto- of opnamemap.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>Instellingen en help</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>Geen beeld? Bekijk de rechten in de instellingen of open de apparaatdiagnose. Wil je de rondleiding opnieuw zien, klik dan op de knop links van de instellingen.</translation>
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
        <source>磁盘已满</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Geen schrijfrechten</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>De schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Bestandsnaam te lang</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>De opslagmap bestaat niet</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>Fout bij het schrijven van het bestand</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>Kan de afbeelding niet coderen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Openen</translation>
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
        <translation>Esc</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatiebalk</translation>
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
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. Wat tot nu toe is opgenomen, is opgeslagen: %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>De schijf is vol; de opname is gestopt</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>Gelijk aan de huidige voorvertoningsresolutie</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>Apparaatdiagnose</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Systeem volgen</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Taal</translation>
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
        <source>主题</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Systeemrechten</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>Kies waar foto&apos;s worden opgeslagen</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Opslaglocatie</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>Beeld + aantekeningen</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>Alleen origineel beeld</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>Uitvoer van aantekeningen</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>Uitvoerformaat</translation>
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
        <source>仅前缀</source>
        <translation>Alleen voorvoegsel</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Naamgeving</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>Voorvoegsel bestandsnaam</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>Sluitergeluid afspelen bij het maken van foto&apos;s</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Geluiden</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>Kies waar opnamen worden opgeslagen</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>Live-aantekeningen opnemen</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Aantekeningen</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>Microfoongeluid opnemen</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>Gebruikt de standaardmicrofoon van het systeem; kan na de start van de opname niet worden gewijzigd</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>Bevriezen / hervatten</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>Opname starten / stoppen</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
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
        <source>关闭浮层</source>
        <translation>Pop-ups sluiten</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>Controleert het systeem en de aangesloten videoapparaten. Wordt automatisch bijgewerkt wanneer een apparaat wordt aangesloten of verwijderd.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>Systeemoverzicht</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>Apparaten aangesloten op deze computer</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Herkenning</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>Apparaatgegevens kopiëren</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>Diagnosepakket exporteren</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>Onbekende toestemming</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>Voor de livevoorvertoning, foto&apos;s en opnamen</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>Alleen gebruikt bij het opnemen van geluid</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>Toegestaan</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>Niet aangevraagd</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>Niet toegestaan</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>Beperkt door systeem of organisatie</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>Beheerd door het systeem</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>Onbepaald</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>Toegang aanvragen</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Systeeminstellingen openen</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>Bezig met aanvragen…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>Kan systeemtoestemming niet aanvragen</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>Kan de systeemrechteninstellingen niet openen</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>De microfoon is beperkt door het systeem of uw organisatie</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>Toegang tot de microfoon niet toegestaan, deze blijft uit</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Kan geen toegang tot de microfoon aanvragen</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>Toegang tot de microfoon is niet toegestaan. Sta deze toe onder &apos;Systeemrechten&apos;.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>De microfoon kan momenteel niet worden gebruikt</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>Toepassing: %1</translation>
    </message>
    <message>
        <source>操作系统：%1</source>
        <translation>Besturingssysteem: %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>Kernel: %1</translation>
    </message>
    <message>
        <source>架构：%1</source>
        <translation>Architectuur: %1</translation>
    </message>
    <message>
        <source>QXSDK：%1</source>
        <translation>QXSDK: %1</translation>
    </message>
    <message>
        <source>%1权限：%2</source>
        <translation>Toestemming %1: %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>Diagnose-interface niet beschikbaar</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>Geen aangesloten apparaat gevonden</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>%1 van %2 weergegeven</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>%1 in totaal</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>Ondersteund</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>Gevonden, nog niet ondersteund</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>Gevonden, VID/PID onleesbaar</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>Ander videoapparaat</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB (bevestigd)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>Naamloos apparaat</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>Apparaatgegevens gekopieerd</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>Kan niet starten</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>De laatste software-update is niet voltooid en kan niet automatisch worden hersteld. Verwijder het bestand %1 en open het programma opnieuw.</translation>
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
    <message>
        <source>保存图像失败：%1</source>
        <translation>Kan afbeelding niet opslaan: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>Foto&apos;s worden nog opgeslagen. Probeer het zo opnieuw</translation>
    </message>
</context>
</TS>
