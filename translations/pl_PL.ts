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
    <name>CameraService</name>
    <message>
        <source>设备 %1</source>
        <translation>Urządzenie %1</translation>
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
        <translation>Dopasuj do widoku</translation>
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
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Zamknij okno</translation>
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
        <source>保存失败: %1</source>
        <translation>Zapis nie powiódł się: %1</translation>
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
</context>
</TS>
