<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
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
        <translation>Устройство %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>Обработка изображения...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Обработка изображения завершена</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Повернуть на 90° по часовой стрелке</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>Открыть диагностику устройства</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>Недавние материалы</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>Свернуть панель аннотаций</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Другие цвета</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Тип линии</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Штриховая</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Пунктирная</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Повернуть на 90°</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>Сделать снимок (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>Начать/остановить запись (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>Заморозить изображение (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>Микрофон для записи</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>Выбор устройства</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>Другие параметры изображения</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>Сканирование...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>Устройство подключено</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>Устройство отключено</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>Не удалось повернуть изображение, повторите попытку</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>Фото сохранено</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>Документ сохранён</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>Запись сохранена</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>режиме заморозки</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>Возобновить живое изображение (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>Запись будет со звуком микрофона</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>Запись будет без звука микрофона</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>Доступно после подключения устройства</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>Недавние материалы %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>Во время записи изображение нельзя повернуть</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>Поворот доступен после возобновления живого изображения</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>Запрос доступа к микрофону…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Сохранение записи</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>Остановить запись (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>Начать запись (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>Записывается системный микрофон по умолчанию</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Микрофон остановлен, запись продолжится без звука</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>Эта запись без звука</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>Для записи будет использован системный микрофон по умолчанию</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>Нельзя изменить после начала записи</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>Развернуть панель аннотаций</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>Нельзя сменить режим во время операции</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>Закрыть выбор режима</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>Выберите режим: фото, запись или документ</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>Режим съёмки</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>Автообрезка</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>Ручной выбор: перетащите четыре угла к краям документа</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>Ручной выбор</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Сохранение...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>Сканировать документ</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>Сканировать документ (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>Документ не обнаружен. Поправьте его положение или выберите область вручную</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>Журналы и диагностика</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>Служба диагностики недоступна</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>Экспорт журналов и диагностики</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>Файлы ZIP (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>Диагностика экспортирована</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>Ошибка экспорта. Проверьте, доступна ли папка для записи</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>Не удалось создать временную папку для диагностики</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>Не удалось собрать диагностику. Проверьте журналы</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Закрыть окно</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>Недопустимое изображение или путь сохранения</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>Не удалось создать папку: %1</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Ошибка сохранения: %1</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>Запись уже идёт</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Сохранение записи</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>Путь к файлу записи пуст</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>Не удалось создать папку для записей: %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>Недопустимое разрешение видео: %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>Не удалось начать запись (код ошибки %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>Не удалось создать записывающее устройство</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>Микрофон недоступен, видео будет записано без звука</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>Не удалось включить системный микрофон по умолчанию, запись продолжится без звука</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>Не удалось сформировать кадр записи</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>Не удалось записать кадр видео (код ошибки %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>Не удалось остановить запись (код ошибки %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>Файл записи не создан или пуст</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Микрофон остановлен, запись продолжится без звука</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>Во время записи произошла ошибка (код ошибки %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Ошибка записи</translation>
    </message>
</context>
<context>
    <name>WhiteboardModule</name>
    <message>
        <source>展台</source>
        <translation>Документ-камера</translation>
    </message>
    <message>
        <source>实时展示画面，支持批注和录制</source>
        <translation>Живое изображение с аннотациями и записью</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>Эффект вывода</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Формат вывода</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Записывать микрофон</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>Если включено, запись содержит звук системного микрофона по умолчанию</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Именование</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>Префикс имени</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>Чёрно-белое (бинаризация)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>Чёрно-белое (без фона)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Порядковый номер</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>Без суффикса</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Сохранение...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>Введите префикс</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>В режиме заморозки нельзя сменить режим съёмки, сначала возобновите живое изображение</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>Не удалось получить текущий кадр</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>Устройство не инициализировано</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>Представление не инициализировано</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>Не удалось скомпоновать снимок</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>Не удалось сохранить изображение</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>Не удалось обрезать документ. Поправьте его положение или выберите область вручную</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>Запрашивается доступ к микрофону, подождите</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>В режиме заморозки нельзя записывать видео, сначала возобновите живое изображение</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Не удалось запросить доступ к микрофону</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Микрофон ограничен системой или организацией</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>Доступ к микрофону не разрешён. Разрешите его в настройках в разделе «Системные разрешения»</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Микрофон сейчас недоступен</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>Доступ к микрофону не разрешён, видео будет записано без звука</translation>
    </message>
</context>
</TS>
