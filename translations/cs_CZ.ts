<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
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
        <translation>Soubor nastavení nelze zálohovat, zůstal beze změny; nastavení se ukládá do %1</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>Nelze spustit</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>ZorviRizadadore již běží (proces %1), ale neodpovídá. Ukončete tento proces a spusťte jej znovu.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>Vlastnosti zařízení</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>Zařízení je odpojeno, vlastnosti již nelze upravit</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>Toto zařízení nepodporuje nastavení vzdálenosti zaostření</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Zap.</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Rozumím</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Sytost</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Ostrost</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Zesílení</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Odstín</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>Režim vyvážení bílé</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>Automatické vyvážení bílé</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>Ruční vyvážení bílé</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Teplota barev</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>Jas LED</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>Režim expozice</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>Doba expozice</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>Režim zaostření</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>Automatické zaostření (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>Ruční zaostření (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>Vzdálenost zaostření</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>Kompenzace protisvětla</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>Frekvence sítě</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Vypnuto</translation>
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
        <translation>Přiblížení</translation>
    </message>
    <message>
        <source>光圈</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>水平转动</source>
        <translation>Otáčení</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Náklon</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>Rotace</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Zařízení</translation>
    </message>
</context>
<context>
    <name>CameraService</name>
    <message>
        <source>设备 %1</source>
        <translation>Zařízení %1</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>新手引导</source>
        <translation>Průvodce</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>Zavřít průvodce</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>Spustit průvodce</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Začít</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>Přejít na krok %1: %2</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>Zpracování obrázku...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Zpracování obrázku dokončeno</translation>
    </message>
</context>
<context>
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>Kontrola…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Kontrolují se aktualizace…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>Nová verze</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>Je k dispozici aktualizace</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Stáhnout aktualizaci</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>Stahování %1%</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>Stahuje se aktualizace</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>Stahování bude pokračovat i po zavření tohoto okna.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>Připraveno k instalaci</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>Aktualizace je připravena</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>Restartovat a nainstalovat</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>Instalace…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>Restartuje se kvůli instalaci aktualizace…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Používáte nejnovější verzi</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Zkontrolovat znovu</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>Probíhá snímání</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Kontrola selhala</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>Aktualizace nelze zkontrolovat</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Aktualizace selhala</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>Stažení nebo ověření selhalo</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>Obnovena předchozí verze</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>Obnovena verze %1</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>Nová verze se nespustila, proto byla znovu otevřena předchozí verze.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Aktualizace dokončena</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>Aktualizováno na verzi %1</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>Nelze se připojit ke službě aktualizací. Zkuste to později.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>Informace o aktualizaci neprošly ověřením. Nic nebylo nainstalováno.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>Soubory aktualizace nelze zapsat. Zkontrolujte oprávnění složky a volné místo.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>Stahování bylo přerušeno; současná verze se nezměnila. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>Soubor aktualizace neprošel ověřením; současná verze se nezměnila. Stáhněte jej znovu.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>Instalační program se nepodařilo spustit. Současná verze se nezměnila; zkuste to znovu.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>Dokončete probíhající fotografování, skenování nebo nahrávání a pak pokračujte v aktualizaci.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>Aktualizovat ZorviRizadadore</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>Aktuální verze %1  →  dostupná verze %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>Umístěte aplikaci do zapisovatelné složky ~/Applications/ZorviRizadadore.app, nebo ji aktualizujte ručně nahrazením této složky novou verzí.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Značkovač</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Šipka</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>Přizpůsobit</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Otočit o 90° po směru hodin</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Fotka</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>Otevřít diagnostiku zařízení</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>Poslední materiály</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>Sbalit panel poznámek</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Další barvy</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Styl čáry</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Plná</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Čárkovaná</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Tečkovaná</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Otočit o 90°</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>Pořídit fotku (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>Spustit/zastavit nahrávání (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>Zmrazit obraz (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>Mikrofon pro nahrávání</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>Další nastavení obrazu</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>Skenování...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>Zařízení připojeno</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>Zařízení odpojeno</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>Obraz nelze otočit. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>Fotka uložena</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Zobrazit ve složce</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>Dokument uložen</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>Záznam uložen</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>zmrazený</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>Obnovit živý náhled (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>Záznamy budou obsahovat zvuk z mikrofonu</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>Záznamy nebudou obsahovat zvuk z mikrofonu</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Vybrat barvu</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>Dostupné po připojení zařízení</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>Poslední materiály %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>Během nahrávání nelze obraz otočit</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>Otočení je možné po obnovení živého náhledu</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>Žádost o přístup k mikrofonu…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Ukládání záznamu</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>Zastavit nahrávání (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>Spustit nahrávání (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>Nahrává se výchozí mikrofon systému</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Mikrofon se zastavil, nahrávání pokračuje bez zvuku</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>Tento záznam je bez zvuku</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>Záznamy použijí výchozí mikrofon systému</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>Po zahájení nahrávání nelze změnit</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>Rozbalit panel poznámek</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>Během probíhající operace nelze přepnout režim</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>Zavřít výběr režimu</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>Vyberte režim fotky, nahrávání nebo dokumentu</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>Režim snímání</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>Automatické oříznutí</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>Ruční výběr: přetáhněte čtyři rohy na okraje dokumentu</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>Ruční výběr</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Ukládání...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>Skenovat dokument</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>Skenovat dokument (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>Nebyl rozpoznán žádný dokument. Upravte polohu nebo použijte ruční výběr.</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>Průvodce</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>Protokoly a diagnostika</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>Diagnostická služba není k dispozici</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>Exportovat protokoly a diagnostiku</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>Soubory ZIP (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>Diagnostika exportována</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>Export se nezdařil. Zkontrolujte, zda je cílová složka zapisovatelná.</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>Nelze vytvořit dočasnou složku pro diagnostiku</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>Diagnostiku nelze shromáždit. Zkontrolujte protokoly.</translation>
    </message>
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>Vyberte zařízení, rozlišení a upravte obraz</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>Složka obrázků</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>Složka videí</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>Zpracování...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>Fotky a záznamy se zde zobrazí po pořízení</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>Průvodce otevřete po skončení nahrávání nebo žádosti o oprávnění</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>Seznamte se s pracovní plochou</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>Vždy jen jeden krátký tip, zařízení není potřeba. Kdykoli jej přeskočte a znovu otevřete z titulkového pruhu.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>Hledání zařízení</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>Čekejte, hledá se dostupný vizualizér</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>Nebylo zjištěno žádné zařízení</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Připojte vizualizér Zorvi nebo zkontrolujte připojení USB</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>Spojení se zařízením bylo přerušeno</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>Živý náhled se obnoví po opětovném připojení zařízení</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>Náhled nelze spustit</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>Znovu vyberte zařízení nebo rozlišení; pokud to nepomůže, připojte znovu USB</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>Je vyžadován přístup ke kameře</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>Přístup ke kameře je omezen systémem</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>Zkontrolujte oprávnění kamery v „Nastavení → Obecné → Systémová oprávnění“ nebo otevřete diagnostiku zařízení.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>Nastavení nelze zapsat do souboru, změny se po restartu ztratí</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Zavřít okno</translation>
    </message>
</context>
<context>
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>Připojení a výběr zařízení</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>Klepnutím na vstup zařízení vlevo nahoře vyberte zařízení nebo rozlišení. Žádný obraz? Nejprve zkontrolujte připojení USB.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>Vezměte pero</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>V režimu fotky nebo nahrávání vyberte vpravo pero a pište tažením po obraze. Čáry, šipky a tvary najdete také zde.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>Úprava tahů</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>Barvu vyberte ze vzorků, tloušťku posuvníkem a níže přepněte styl čáry. Platí jen pro to, co nakreslíte dál.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>Mazání a vracení zpět</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>Guma maže jen to, přes co přejede. Smazali jste víc? Klikněte na „Zpět“; „Vymazat“ odstraní všechny poznámky.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>Prohlédněte si detaily</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>„Přiblížit“ platí hned; po přiblížení táhněte obraz prostředním tlačítkem myši. „Přizpůsobit“ vrátí celý obraz a tlačítko otočení změní orientaci.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>Fotky a zmrazení</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>Šipka dole přepíná režimy. Vločka vedle tlačítka fotky zmrazí obraz, dalším klepnutím jej obnovíte. Před změnou režimu obnovte živý náhled.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>Nahrávání a zvuk</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>Přepněte na nahrávání, klepněte na spustit a pak na zastavit. Chcete-li zvuk, nejprve zapněte mikrofon; po zastavení počkejte na dokončení uložení.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>Naskenujte dokument</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>Přepněte na dokument; ve výchozím stavu se ořezává automaticky. Pokud rozpoznání nesedí, přetáhněte čtyři rohy ručně a klepněte na „Skenovat dokument“. Uloží se jako jeden obrázek.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>Kde najít fotky a záznamy</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>Vlevo dole najdete 6 posledních obrázků nebo záznamů. Starší soubory otevřete ze složky fotek nebo záznamů.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>Nastavení a nápověda</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>Žádný obraz? Zkontrolujte oprávnění v nastavení nebo otevřete diagnostiku zařízení. Průvodce znovu zobrazíte tlačítkem vlevo od nastavení.</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>Neplatný obrázek nebo cesta pro uložení</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>Nelze vytvořit složku: %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Chybí oprávnění k zápisu</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>Disk je jen pro čtení</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Název souboru je příliš dlouhý</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>Složka pro ukládání neexistuje</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>Chyba při zápisu souboru</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>Obrázek nelze zakódovat</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>Vybrat...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otevřít</translation>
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
        <translation>Mezerník</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>Nahrávání již probíhá</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Ukládání záznamu</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>Cesta k souboru záznamu je prázdná</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>Nelze vytvořit složku pro záznamy: %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>Neplatné rozlišení videa: %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>Nahrávání se nepodařilo spustit (kód chyby %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>Nepodařilo se vytvořit záznamník</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>Mikrofon není k dispozici, tento záznam bude bez zvuku</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>Nelze spustit výchozí mikrofon systému, nahrávání pokračuje bez zvuku</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>Nelze vytvořit obraz záznamu</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>Nepodařilo se zapsat snímek videa (kód chyby %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>Nahrávání se nepodařilo zastavit (kód chyby %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>Soubor videa nebyl vytvořen nebo je prázdný</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Mikrofon se zastavil, nahrávání pokračuje bez zvuku</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>Během nahrávání došlo k chybě (kód chyby %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Nahrávání se nezdařilo</translation>
    </message>
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. Dosud nahraná část byla uložena: %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>Disk je plný, nahrávání bylo zastaveno</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>Stejné jako aktuální rozlišení náhledu</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Fotky</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>Diagnostika zařízení</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Systémová oprávnění</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>Vyberte, kam ukládat fotky</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Umístění uložení</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>Obraz + poznámky</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>Pouze původní obraz</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>Výstup poznámek</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>Výstupní velikost</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Pořadové číslo</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>仅前缀</source>
        <translation>Pouze předpona</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Pojmenování</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>Předpona názvu souboru</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>Při fotografování přehrát zvuk závěrky</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Zvuky</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>Vyberte, kam ukládat záznamy</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>Zahrnout živé poznámky</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>Nahrávat zvuk mikrofonu</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>Používá výchozí mikrofon systému; po zahájení nahrávání nelze změnit</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>Zmrazit / obnovit</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>Spustit / zastavit nahrávání</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>关闭浮层</source>
        <translation>Zavřít vyskakovací panely</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>Kontroluje systém a připojená videozařízení. Aktualizuje se automaticky při připojení nebo odebrání zařízení.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>Souhrn systému</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>Zařízení připojená k tomuto počítači</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Rozpoznání</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>Kopírovat informace o zařízení</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>Exportovat diagnostický balíček</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>Neznámé oprávnění</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>Pro živý náhled, fotky a záznamy</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>Používá se jen při nahrávání zvuku</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>Povoleno</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>Nevyžádáno</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>Nepovoleno</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>Omezeno systémem nebo organizací</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>Spravováno systémem</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>Nelze určit</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>Požádat o přístup</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Otevřít nastavení systému</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>Žádá se…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>Nelze požádat o systémové oprávnění</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>Nelze otevřít nastavení systémových oprávnění</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Mikrofon je omezen systémem nebo organizací</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>Přístup k mikrofonu není povolen, zůstává vypnutý</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Nelze požádat o přístup k mikrofonu</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>Přístup k mikrofonu není povolen. Povolte jej v části „Systémová oprávnění“.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Mikrofon nyní nelze použít</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>Aplikace: %1</translation>
    </message>
    <message>
        <source>操作系统：%1</source>
        <translation>Operační systém: %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>Jádro: %1</translation>
    </message>
    <message>
        <source>架构：%1</source>
        <translation>Architektura: %1</translation>
    </message>
    <message>
        <source>QXSDK：%1</source>
        <translation>QXSDK: %1</translation>
    </message>
    <message>
        <source>%1权限：%2</source>
        <translation>Oprávnění %1: %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>Diagnostické rozhraní není k dispozici</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>Nebylo zjištěno žádné připojené zařízení</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>Zobrazeno %1 z %2</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>Celkem %1</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>Podporováno</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>Zjištěno, zatím nepodporováno</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>Zjištěno, VID/PID nelze přečíst</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>Jiné videozařízení</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB (potvrzeno)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>Nepojmenované zařízení</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>Informace o zařízení zkopírovány</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>Nelze spustit</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>Poslední aktualizace softwaru nebyla dokončena a nelze ji automaticky obnovit. Odstraňte soubor %1 a poté program znovu otevřete.</translation>
    </message>
</context>
<context>
    <name>WhiteboardModule</name>
    <message>
        <source>展台</source>
        <translation>Vizualizér</translation>
    </message>
    <message>
        <source>实时展示画面，支持批注和录制</source>
        <translation>Živý obraz s poznámkami a nahráváním</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>Výstupní efekt</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Výstupní formát</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Nahrávat mikrofon</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>Je-li zapnuto, záznamy obsahují zvuk z výchozího mikrofonu systému</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Pojmenování</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>Předpona názvu</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Fotka</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Originál</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Stupně šedi</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>Černobílé (prahování)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>Černobílé (bez pozadí)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Pořadové číslo</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>Bez přípony</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Ukládání...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>Zadejte předponu</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>Obraz je zmrazený: nelze přepnout režim. Nejprve obnovte živý náhled.</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>Nelze získat aktuální snímek</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>Zařízení není inicializováno</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>Zobrazení není inicializováno</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>Obrázek se nepodařilo složit</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>Obrázek se nepodařilo uložit</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>Dokument se nepodařilo oříznout. Upravte jeho polohu nebo použijte ruční výběr.</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>Žádá se o přístup k mikrofonu, čekejte</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>Obraz je zmrazený: nelze nahrávat. Nejprve obnovte živý náhled.</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Nelze požádat o přístup k mikrofonu</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Mikrofon je omezen systémem nebo organizací</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>Přístup k mikrofonu není povolen. Povolte jej v nastavení v části „Systémová oprávnění“.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Mikrofon nyní nelze použít</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>Přístup k mikrofonu není povolen, tento záznam bude bez zvuku</translation>
    </message>
    <message>
        <source>保存图像失败：%1</source>
        <translation>Obrázek se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>Fotografie se stále ukládají. Zkuste to za chvíli znovu</translation>
    </message>
</context>
</TS>
