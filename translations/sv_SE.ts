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
    <name>Application</name>
    <message>
        <source>设置文件无法备份，已原样保留；设置改存到 %1</source>
        <translation>Inställningsfilen kunde inte säkerhetskopieras och lämnas orörd; inställningarna sparas i %1</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>Kan inte starta</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>ZorviRizadadore körs redan (process %1) men svarar inte. Avsluta den processen och starta sedan igen.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>Enhetsegenskaper</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>Enheten är frånkopplad; egenskaperna kan inte längre justeras</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>Den här enheten stöder inte justering av fokusavstånd</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Återställ standard</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>开</source>
        <translation>På</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Uppfattat</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Nyans</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>Vitbalansläge</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>Automatisk vitbalans</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>Manuell vitbalans</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Färgtemperatur</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>LED-ljusstyrka</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>Exponeringsläge</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>Exponeringstid</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>Fokusläge</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>Autofokus (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>Manuell fokus (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>Fokusavstånd</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>Motljuskompensation</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>Nätfrekvens</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Av</translation>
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
        <translation>Bländare</translation>
    </message>
    <message>
        <source>水平转动</source>
        <translation>Panorering</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Lutning</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Enhet</translation>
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
    <name>GuideDialog</name>
    <message>
        <source>新手引导</source>
        <translation>Introduktion</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Steg %1 av %2</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>Stäng introduktionen</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>Starta introduktionen</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Kom igång</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>Gå till steg %1: %2</translation>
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
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>Söker…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Söker efter uppdateringar…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>Ny version</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>En uppdatering finns</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Hämta uppdateringen</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>Hämtar %1%</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>Hämtar uppdateringen</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>Hämtningen fortsätter när du stänger fönstret.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>Redo att installera</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>Starta om och installera</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>Installerar…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>Startar om för att installera uppdateringen…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>Senaste versionen</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Du har den senaste versionen</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Sök igen</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>Inspelning pågår</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Sökningen misslyckades</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>Det gick inte att söka efter uppdateringar</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Uppdateringen misslyckades</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>Hämtningen eller kontrollen misslyckades</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>Tidigare version återställd</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>Återställd till %1</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>Den nya versionen startade inte, så den tidigare öppnades igen.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>Uppdaterad till %1</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>Det går inte att nå uppdateringstjänsten. Försök igen senare.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>Uppdateringsinformationen kunde inte verifieras. Inget har installerats.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>Det går inte att skriva uppdateringsfilerna. Kontrollera mappens behörigheter och ledigt utrymme.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>Hämtningen avbröts; den nuvarande versionen är oförändrad. Försök igen.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>Uppdateringsfilen kunde inte verifieras; den nuvarande versionen är oförändrad. Hämta den igen.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>Installationsprogrammet kunde inte starta. Den nuvarande versionen är oförändrad; försök igen.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>Avsluta pågående foto, skanning eller inspelning och fortsätt sedan uppdateringen.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>Uppdatera ZorviRizadadore</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>Aktuell version %1  →  tillgänglig version %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>Lägg appen i den skrivbara mappen ~/Applications/ZorviRizadadore.app eller uppdatera den manuellt genom att ersätta mappen med den nya versionen.</translation>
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
        <translation>Märkpenna</translation>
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
        <translation>Sudd</translation>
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
        <translation>Anpassa</translation>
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
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>Välj enhet och upplösning och justera bilden</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>Bildmapp</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>Videomapp</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>Bearbetar...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>Foton och inspelningar visas här när de är klara</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>Öppna introduktionen när inspelningen eller behörighetsbegäran är klar</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>Lär känna din arbetsyta</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>Ett kort tips i taget, ingen enhet behövs. Hoppa över när du vill och öppna igen från namnlisten.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>Söker efter enheter</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>Vänta, söker efter en tillgänglig dokumentkamera</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>Ingen enhet hittades</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Anslut en Zorvi-dokumentkamera eller kontrollera USB-anslutningen</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>Anslutningen till enheten bröts</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>Livevisningen återupptas när enheten ansluts igen</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>Det går inte att starta förhandsvisningen</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>Välj enhet eller upplösning igen; om det misslyckas, anslut USB-kabeln på nytt</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>Åtkomst till kameran krävs</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>Åtkomst till kameran är begränsad av systemet</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>Kontrollera kamerabehörigheten under ”Inställningar → Allmänt → Systembehörigheter” eller öppna enhetsdiagnostiken.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>Inställningarna kan inte skrivas till fil; ändringarna går förlorade efter omstart</translation>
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
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>Anslut och välj en enhet</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>Klicka på enhetsknappen uppe till vänster för att välja enhet eller upplösning. Ingen bild? Kontrollera först USB-anslutningen.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>Ta fram pennan</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>I foto- eller inspelningsläge väljer du pennan till höger och drar över bilden för att skriva. Linjer, pilar och former finns här också.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>Justera penndragen</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>Välj färg bland färgrutorna, tjocklek med reglaget och byt linjestil nedanför. Påverkar bara det du ritar härnäst.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>Sudda och ångra</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>Suddgummit tar bara bort det det passerar. Suddat för mycket? Klicka på ”Ångra”; ”Rensa” tar bort alla anteckningar.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>Titta på detaljerna</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>”Zooma in” gäller direkt; dra sedan bilden med musens mittenknapp. ”Anpassa” visar hela bilden igen och rotationsknappen ändrar riktningen.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>Foton och frysning</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>Pilen längst ned byter läge. Snöflingan bredvid fotoknappen fryser bilden; klicka igen för att återuppta. Återuppta livevisningen innan du byter läge.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>Inspelning och ljud</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>Byt till inspelning, klicka på start och sedan på stopp. Vill du ha ljud slår du först på mikrofonen; vänta efter stoppet tills sparandet är klart.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>Skanna ett dokument</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>Byt till dokument; beskärningen är automatisk som standard. Blir identifieringen fel drar du de fyra hörnen för hand och klickar på ”Skanna dokument”. Sparas som en enda bild.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>Hitta foton och inspelningar</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>Längst ned till vänster ser du de 6 senaste bilderna eller inspelningarna. Äldre filer öppnar du från foto- eller inspelningsmappen.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>Inställningar och hjälp</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>Ingen bild? Se behörigheterna i inställningarna eller öppna enhetsdiagnostiken. Vill du se introduktionen igen klickar du på knappen till vänster om inställningarna.</translation>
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
        <source>磁盘已满</source>
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Skrivbehörighet saknas</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>Disken är skrivskyddad</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Filnamnet är för långt</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>Sparmappen finns inte</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>Fel när filen skrevs</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>Kan inte koda bilden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>Välj...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öppna</translation>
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
        <translation>Skift</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Blanksteg</translation>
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
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. Det som hunnit spelas in har sparats: %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>Disken är full; inspelningen stoppades</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>Samma som aktuell förhandsupplösning</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>Enhetsdiagnostik</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Följ systemet</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Språk</translation>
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
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Systembehörigheter</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>Välj var foton sparas</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Sparplats</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>Bild + anteckningar</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>Endast originalbild</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>Utdata för anteckningar</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>Utdatastorlek</translation>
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
        <source>仅前缀</source>
        <translation>Endast prefix</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Namngivning</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>Filnamnsprefix</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>Spela slutarljud när foton tas</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>Välj var inspelningar sparas</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>Ta med liveanteckningar</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>Spela in mikrofonljud</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>Använder systemets standardmikrofon; kan inte ändras när inspelningen har startat</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>Frys / återuppta</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>Starta / stoppa inspelning</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Penna</translation>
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
        <source>关闭浮层</source>
        <translation>Stäng popuppaneler</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>Kontrollerar systemet och anslutna videoenheter. Uppdateras automatiskt när en enhet ansluts eller tas bort.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>Systemöversikt</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>Enheter anslutna till den här datorn</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Identifiering</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Anslutning</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>Kopiera enhetsinformation</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>Exportera diagnostikpaket</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. Alla rättigheter förbehållna.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>Okänd behörighet</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>För livevisning, foton och inspelningar</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>Används bara vid ljudinspelning</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>Tillåten</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>Inte begärd</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>Inte tillåten</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>Begränsad av systemet eller organisationen</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>Hanteras av systemet</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>Obestämd</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>Begär åtkomst</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Öppna systeminställningar</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>Begär…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>Det går inte att begära systembehörigheten</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>Det går inte att öppna systemets behörighetsinställningar</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Mikrofonen är begränsad av systemet eller organisationen</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>Åtkomst till mikrofonen är inte tillåten, den förblir av</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Det går inte att begära åtkomst till mikrofonen</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>Åtkomst till mikrofonen är inte tillåten. Tillåt den under ”Systembehörigheter”.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Mikrofonen kan inte användas just nu</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>Program: %1</translation>
    </message>
    <message>
        <source>操作系统：%1</source>
        <translation>Operativsystem: %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>Kärna: %1</translation>
    </message>
    <message>
        <source>架构：%1</source>
        <translation>Arkitektur: %1</translation>
    </message>
    <message>
        <source>QXSDK：%1</source>
        <translation>QXSDK: %1</translation>
    </message>
    <message>
        <source>%1权限：%2</source>
        <translation>Behörighet %1: %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>Diagnostikgränssnittet är inte tillgängligt</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>Ingen ansluten enhet hittades</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>Visar %1 av %2</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>%1 totalt</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>Stöds</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>Hittad, stöds inte ännu</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>Hittad, VID/PID kan inte läsas</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>Annan videoenhet</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB (bekräftad)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Annan</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>Namnlös enhet</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Inte tillgänglig</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>Enhetsinformationen har kopierats</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>Kan inte starta</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>Den senaste programuppdateringen slutfördes inte och kan inte återställas automatiskt. Ta bort filen %1 och öppna sedan programmet igen.</translation>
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
    <message>
        <source>保存图像失败：%1</source>
        <translation>Det gick inte att spara bilden: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>Foton sparas fortfarande. Försök igen om en stund</translation>
    </message>
</context>
</TS>
