<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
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
        <translation>Nie można zrobić kopii pliku ustawień, pozostawiono go bez zmian; ustawienia są zapisywane w %1</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>Nie można uruchomić</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>ZorviRizadadore jest już uruchomiony (proces %1), ale nie odpowiada. Zakończ ten proces, a następnie uruchom ponownie.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>Właściwości urządzenia</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>Urządzenie odłączone, nie można dalej dostosowywać właściwości</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>To urządzenie nie obsługuje regulacji odległości ostrości</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Wzmocnienie</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>Tryb balansu bieli</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>Automatyczny balans bieli</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>Ręczny balans bieli</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Temperatura barwowa</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>Jasność LED</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>Tryb ekspozycji</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>Czas ekspozycji</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>Tryb ostrości</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>Autofokus (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>Ręczna ostrość (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>Odległość ostrości</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>Kompensacja podświetlenia</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>Częstotliwość sieci</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Wyłączone</translation>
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
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>光圈</source>
        <translation>Przysłona</translation>
    </message>
    <message>
        <source>水平转动</source>
        <translation>Obrót w poziomie</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Pochylenie</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Urządzenie</translation>
    </message>
</context>
<context>
    <name>CameraService</name>
    <message>
        <source>设备 %1</source>
        <translation>Urządzenie %1</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>新手引导</source>
        <translation>Przewodnik</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>Zamknij przewodnik</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>Rozpocznij przewodnik</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Zaczynamy</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>Przejdź do kroku %1: %2</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>Przetwarzanie obrazu...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Przetwarzanie obrazu zakończone</translation>
    </message>
</context>
<context>
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>Nowa wersja</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>Dostępna jest aktualizacja</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>Pobieranie %1%</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>Pobieranie będzie kontynuowane po zamknięciu tego okna.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>Gotowe do instalacji</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>Aktualizacja jest gotowa</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>Uruchom ponownie i zainstaluj</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>Instalowanie…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>Ponowne uruchamianie w celu instalacji aktualizacji…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>Aktualna wersja</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Masz najnowszą wersję</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>Trwa przechwytywanie</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Sprawdzanie nieudane</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>Nie można sprawdzić aktualizacji</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Aktualizacja nieudana</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>Pobieranie lub weryfikacja nie powiodły się</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>Przywrócono poprzednią wersję</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>Przywrócono wersję %1</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>Nowa wersja nie uruchomiła się, dlatego ponownie otwarto poprzednią.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>Zaktualizowano do wersji %1</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>Nie można połączyć się z usługą aktualizacji. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>Informacje o aktualizacji nie przeszły weryfikacji. Nic nie zostało zainstalowane.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>Nie można zapisać plików aktualizacji. Sprawdź uprawnienia folderu i wolne miejsce.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>Pobieranie zostało przerwane; bieżąca wersja nie uległa zmianie. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>Plik aktualizacji nie przeszedł weryfikacji; bieżąca wersja nie uległa zmianie. Pobierz go ponownie.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>Nie udało się uruchomić instalatora. Bieżąca wersja nie uległa zmianie; spróbuj ponownie.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>Zakończ trwające zdjęcie, skanowanie lub nagrywanie, a następnie kontynuuj aktualizację.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>Aktualizuj ZorviRizadadore</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>Bieżąca wersja %1  →  dostępna wersja %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>Umieść aplikację w zapisywalnym folderze ~/Applications/ZorviRizadadore.app lub zaktualizuj ją ręcznie, zastępując ten folder nową wersją.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Obróć o 90° w prawo</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>Otwórz diagnostykę urządzenia</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>Ostatnie materiały</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>Zwiń panel adnotacji</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Więcej kolorów</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Styl linii</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Ciągła</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Kreskowana</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Kropkowana</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Obróć o 90°</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>Zrób zdjęcie (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>Rozpocznij/zatrzymaj nagrywanie (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>Zamroź obraz (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>Mikrofon nagrywania</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>Więcej ustawień obrazu</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>Skanowanie...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>Urządzenie podłączone</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>Urządzenie odłączone</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>Nie można obrócić obrazu. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>Zdjęcie zapisane</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>Dokument zapisany</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>Nagranie zapisane</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>Obraz zamrożony</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>Wznów podgląd na żywo (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>Nagrania będą zawierać dźwięk z mikrofonu</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>Nagrania nie będą zawierać dźwięku z mikrofonu</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>Dostępne po podłączeniu urządzenia</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>Ostatnie materiały %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>Podczas nagrywania nie można obrócić obrazu</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>Obracanie jest dostępne po wznowieniu podglądu na żywo</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>Prośba o dostęp do mikrofonu…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Zapisywanie nagrania</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>Zatrzymaj nagrywanie (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>Rozpocznij nagrywanie (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>Nagrywanie z domyślnego mikrofonu systemu</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Mikrofon został zatrzymany, nagrywanie będzie kontynuowane bez dźwięku</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>To nagranie jest bez dźwięku</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>Nagrania będą używać domyślnego mikrofonu systemu</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>Nie można zmienić po rozpoczęciu nagrywania</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>Rozwiń panel adnotacji</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>Nie można zmienić trybu w trakcie operacji</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>Zamknij wybór trybu</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>Wybierz tryb zdjęcia, nagrywania lub dokumentu</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>Tryb przechwytywania</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>Automatyczne kadrowanie</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>Zaznaczenie ręczne: przeciągnij cztery narożniki do krawędzi dokumentu</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>Zaznaczenie ręczne</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Zapisywanie...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>Skanuj dokument</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>Skanuj dokument (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>Nie wykryto dokumentu. Popraw położenie lub użyj zaznaczenia ręcznego.</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>Przewodnik</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>Dzienniki i diagnostyka</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>Usługa diagnostyki jest niedostępna</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>Eksportuj dzienniki i diagnostykę</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>Pliki ZIP (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>Diagnostyka wyeksportowana</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>Eksport nie powiódł się. Sprawdź, czy folder docelowy jest zapisywalny.</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>Nie można utworzyć folderu tymczasowego dla diagnostyki</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>Nie można zebrać diagnostyki. Sprawdź dzienniki.</translation>
    </message>
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>Wybierz urządzenie i rozdzielczość oraz dostosuj obraz</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>Folder obrazów</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>Folder filmów</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>Przetwarzanie...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>Zdjęcia i nagrania pojawią się tutaj po ich wykonaniu</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>Otwórz przewodnik po zakończeniu nagrywania lub obsługi uprawnień</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>Poznaj swój obszar roboczy</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>Jedna krótka wskazówka naraz, bez podłączonego urządzenia. Możesz ją pominąć w dowolnej chwili i otworzyć ponownie z paska tytułu.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>Wyszukiwanie urządzeń</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>Czekaj, trwa wyszukiwanie dostępnego wizualizera</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>Nie wykryto urządzenia</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Podłącz wizualizer Zorvi lub sprawdź połączenie USB</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>Połączenie z urządzeniem zostało przerwane</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>Podgląd na żywo wznowi się po ponownym podłączeniu urządzenia</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>Nie można uruchomić podglądu</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>Wybierz ponownie urządzenie lub rozdzielczość; jeśli to nie pomoże, podłącz ponownie USB</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>Wymagany jest dostęp do kamery</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>Dostęp do kamery jest ograniczony przez system</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>Sprawdź uprawnienie kamery w „Ustawienia → Ogólne → Uprawnienia systemowe” lub otwórz diagnostykę urządzenia.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>Nie można zapisać ustawień do pliku; zmiany zostaną utracone po ponownym uruchomieniu</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Zamknij okno</translation>
    </message>
</context>
<context>
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>Podłącz i wybierz urządzenie</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>Kliknij przycisk urządzenia w lewym górnym rogu, aby wybrać urządzenie lub rozdzielczość. Brak obrazu? Najpierw sprawdź połączenie USB.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>Weź pióro</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>W trybie zdjęcia lub nagrywania wybierz pióro po prawej i przeciągaj po obrazie, aby pisać. Linie, strzałki i kształty też są tutaj.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>Dostosuj kreski</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>Wybierz kolor z próbek, grubość suwakiem, a poniżej zmień styl linii. Dotyczy tylko tego, co narysujesz dalej.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>Wymazywanie i cofanie</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>Gumka usuwa tylko to, po czym przejdzie. Za dużo? Kliknij „Cofnij”; „Wyczyść” usuwa wszystkie adnotacje.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>Zobacz szczegóły</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>„Powiększ” działa od razu; po powiększeniu przeciągaj obraz środkowym przyciskiem myszy. „Dopasuj” przywraca cały obraz, a przycisk obrotu zmienia orientację.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>Zdjęcia i zamrażanie</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>Strzałka na dole przełącza tryby. Płatek śniegu obok przycisku zdjęcia zamraża obraz; kliknij ponownie, aby wznowić. Przed zmianą trybu wznów podgląd na żywo.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>Nagrywanie i dźwięk</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>Przełącz na nagrywanie, kliknij start, a potem stop. Aby nagrać dźwięk, najpierw włącz mikrofon; po zatrzymaniu poczekaj na zakończenie zapisu.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>Zeskanuj dokument</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>Przełącz na dokument; domyślnie kadrowanie jest automatyczne. Jeśli wykrycie jest niedokładne, przeciągnij ręcznie cztery narożniki i kliknij „Skanuj dokument”. Zapisywany jest jeden obraz.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>Znajdź zdjęcia i nagrania</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>W lewym dolnym rogu zobaczysz 6 ostatnich obrazów lub nagrań. Starsze pliki otwieraj z folderu zdjęć lub nagrań.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>Ustawienia i pomoc</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>Brak obrazu? Sprawdź uprawnienia w ustawieniach lub otwórz diagnostykę urządzenia. Aby ponownie zobaczyć przewodnik, kliknij przycisk po lewej stronie ustawień.</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>Nieprawidłowy obraz lub ścieżka zapisu</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>Nie można utworzyć folderu: %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Brak uprawnień do zapisu</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>Dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Nazwa pliku jest za długa</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>Folder zapisu nie istnieje</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>Błąd podczas zapisu pliku</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>Nie można zakodować obrazu</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otwórz</translation>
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
        <translation>Spacja</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>Nagrywanie już trwa</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Zapisywanie nagrania</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>Ścieżka pliku nagrania jest pusta</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>Nie można utworzyć folderu nagrań: %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>Nieprawidłowa rozdzielczość wideo: %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>Nie można rozpocząć nagrywania (kod błędu %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>Nie można utworzyć rejestratora</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>Mikrofon niedostępny, to nagranie będzie bez dźwięku</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>Nie można uruchomić domyślnego mikrofonu systemu, nagrywanie będzie kontynuowane bez dźwięku</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>Nie można wygenerować obrazu nagrania</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>Nie można zapisać klatki wideo (kod błędu %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>Nie można zatrzymać nagrywania (kod błędu %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>Plik wideo nie został utworzony lub jest pusty</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Mikrofon został zatrzymany, nagrywanie będzie kontynuowane bez dźwięku</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>Podczas nagrywania wystąpił błąd (kod błędu %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Nagrywanie nie powiodło się</translation>
    </message>
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. Dotychczas nagrana część została zapisana: %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>Dysk jest pełny, nagrywanie zostało zatrzymane</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>Taka jak bieżąca rozdzielczość podglądu</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>Diagnostyka urządzenia</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Uprawnienia systemowe</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>Wybierz miejsce zapisu zdjęć</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Miejsce zapisu</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>Obraz + adnotacje</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>Tylko oryginalny obraz</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>Wyjście adnotacji</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>Rozmiar wyjściowy</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numer kolejny</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>仅前缀</source>
        <translation>Tylko prefiks</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Nazewnictwo</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>Prefiks nazwy pliku</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>Odtwarzaj dźwięk migawki przy robieniu zdjęć</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>Wybierz miejsce zapisu nagrań</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>Uwzględniaj adnotacje na żywo</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>Nagrywaj dźwięk z mikrofonu</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>Używa domyślnego mikrofonu systemu; nie można zmienić po rozpoczęciu nagrywania</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>Zamroź / wznów</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>Rozpocznij / zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>关闭浮层</source>
        <translation>Zamknij wyskakujące panele</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>Sprawdza system i podłączone urządzenia wideo. Aktualizuje się automatycznie po podłączeniu lub odłączeniu urządzenia.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>Podsumowanie systemu</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>Urządzenia podłączone do tego komputera</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Rozpoznanie</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>Kopiuj informacje o urządzeniu</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>Eksportuj pakiet diagnostyczny</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>Nieznane uprawnienie</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>Do podglądu na żywo, zdjęć i nagrań</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>Używany tylko podczas nagrywania dźwięku</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>Dozwolone</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>Nie zażądano</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>Niedozwolone</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>Ograniczone przez system lub organizację</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>Zarządzane przez system</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>Nieokreślone</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>Poproś o dostęp</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Otwórz ustawienia systemu</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>Wysyłanie prośby…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>Nie można poprosić o uprawnienie systemowe</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>Nie można otworzyć ustawień uprawnień systemowych</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Mikrofon jest ograniczony przez system lub organizację</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>Brak dostępu do mikrofonu, pozostaje wyłączony</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Nie można poprosić o dostęp do mikrofonu</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>Dostęp do mikrofonu jest niedozwolony. Zezwól na niego w sekcji „Uprawnienia systemowe”.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Mikrofon nie może być teraz używany</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>Aplikacja: %1</translation>
    </message>
    <message>
        <source>操作系统：%1</source>
        <translation>System operacyjny: %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>Jądro: %1</translation>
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
        <translation>Uprawnienie %1: %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>Interfejs diagnostyczny niedostępny</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>Nie wykryto podłączonych urządzeń</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>Wyświetlono %1 z %2</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>Łącznie %1</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>Obsługiwane</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>Wykryto, jeszcze nieobsługiwane</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>Wykryto, nie można odczytać VID/PID</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>Inne urządzenie wideo</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB (potwierdzone)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>Urządzenie bez nazwy</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>Skopiowano informacje o urządzeniu</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>Nie można uruchomić</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>Ostatnia aktualizacja oprogramowania nie została ukończona i nie można jej automatycznie odzyskać. Usuń plik %1, a następnie ponownie otwórz program.</translation>
    </message>
</context>
<context>
    <name>WhiteboardModule</name>
    <message>
        <source>展台</source>
        <translation>Wizualizer</translation>
    </message>
    <message>
        <source>实时展示画面，支持批注和录制</source>
        <translation>Obraz na żywo z adnotacjami i nagrywaniem</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>Efekt wyjściowy</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Format wyjściowy</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Nagrywaj mikrofon</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>Po włączeniu nagrania zawierają dźwięk z domyślnego mikrofonu systemu</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Nazewnictwo</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>Prefiks nazwy</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>Czarno-białe (progowanie)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>Czarno-białe (bez tła)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numer kolejny</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>Bez sufiksu</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Zapisywanie...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>Wpisz prefiks</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>Obraz zamrożony: nie można zmienić trybu. Najpierw wznów podgląd na żywo.</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>Nie można pobrać bieżącej klatki</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>Urządzenie nie zostało zainicjowane</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>Widok nie został zainicjowany</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>Nie można złożyć obrazu</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>Nie można zapisać obrazu</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>Nie można przyciąć dokumentu. Popraw jego położenie lub użyj zaznaczenia ręcznego.</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>Trwa prośba o dostęp do mikrofonu, czekaj</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>Obraz zamrożony: nie można nagrywać. Najpierw wznów podgląd na żywo.</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Nie można poprosić o dostęp do mikrofonu</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Mikrofon jest ograniczony przez system lub organizację</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>Dostęp do mikrofonu jest niedozwolony. Zezwól na niego w ustawieniach w sekcji „Uprawnienia systemowe”.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Mikrofon nie może być teraz używany</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>Brak dostępu do mikrofonu, to nagranie będzie bez dźwięku</translation>
    </message>
    <message>
        <source>保存图像失败：%1</source>
        <translation>Nie można zapisać obrazu: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>Zdjęcia są jeszcze zapisywane. Spróbuj ponownie za chwilę</translation>
    </message>
</context>
</TS>
