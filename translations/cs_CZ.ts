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
    <name>CameraService</name>
    <message>
        <source>设备 %1</source>
        <translation>Zařízení %1</translation>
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
        <translation>Zvýrazňovač</translation>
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
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Zavřít okno</translation>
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
        <source>保存失败: %1</source>
        <translation>Uložení se nezdařilo: %1</translation>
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
</context>
</TS>
