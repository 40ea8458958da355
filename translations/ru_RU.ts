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
    <name>Application</name>
    <message>
        <source>设置文件无法备份，已原样保留；设置改存到 %1</source>
        <translation>Не удалось сделать резервную копию файла настроек, он оставлен как есть; настройки сохраняются в %1</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>Не удаётся запустить</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>ZorviRizadadore уже запущена (процесс %1), но не отвечает. Завершите этот процесс и запустите программу снова.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>Свойства устройства</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>Устройство отключено, настройка свойств невозможна</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>Это устройство не поддерживает настройку расстояния фокусировки</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Заряд батареи</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>Режим баланса белого</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>Автоматический баланс белого</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>Ручной баланс белого</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Цветовая температура</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>Яркость светодиода</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>Время экспозиции</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>Режим фокусировки</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>Автофокус (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>Ручная фокусировка (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>Расстояние фокусировки</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>Компенсация засветки</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>Частота электросети</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Гц</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Гц</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>光圈</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>水平转动</source>
        <translation>Панорамирование</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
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
    <name>GuideDialog</name>
    <message>
        <source>新手引导</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>Закрыть руководство</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>Начать руководство</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Начать работу</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>Перейти к шагу %1: %2</translation>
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
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>Новая версия</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Загрузить обновление</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>Загрузка %1%</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>Загрузка обновления</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>Загрузка продолжится и после закрытия этого окна.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>Готово к установке</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>Обновление готово</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>Перезапустить и установить</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>Установка…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>Перезапуск для установки обновления…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>Последняя версия</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Установлена последняя версия</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>Идёт съёмка</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Сбой проверки</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>Не удалось проверить обновления</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Сбой обновления</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>Сбой загрузки или проверки</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>Прежняя версия восстановлена</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>Восстановлена версия %1</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>Новая версия не запустилась, поэтому снова открыта прежняя.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Обновление завершено</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>Обновлено до версии %1</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>Не удаётся подключиться к службе обновлений. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>Данные обновления не прошли проверку. Ничего не установлено.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>Не удаётся записать файлы обновления. Проверьте права на папку и свободное место.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>Загрузка прервана, текущая версия не изменена. Повторите попытку.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>Файл обновления не прошёл проверку, текущая версия не изменена. Загрузите его снова.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>Не удалось запустить установщик. Текущая версия не изменена, повторите попытку.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>Завершите текущую съёмку, сканирование или запись, затем продолжите обновление.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>Обновление ZorviRizadadore</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>Текущая версия %1  →  доступная версия %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>Разместите приложение в доступной для записи папке ~/Applications/ZorviRizadadore.app или обновите его вручную, заменив эту папку новой версией.</translation>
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
        <translation>Вписать</translation>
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
        <translation>Поворот 90°</translation>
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
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>Выберите устройство, разрешение и настройте изображение</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>Папка изображений</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>Папка видео</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>Здесь появятся снимки и записи</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>Откройте руководство после окончания записи или запроса разрешений</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>Знакомство с рабочей областью</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>По одному короткому совету за раз, устройство не нужно. Можно пропустить в любой момент и открыть снова из строки заголовка.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>Поиск устройств</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>Подождите, идёт поиск доступной документ-камеры</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>Устройство не обнаружено</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Подключите документ-камеру Zorvi или проверьте подключение USB</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>Соединение с устройством прервано</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>После повторного подключения устройства изображение возобновится автоматически</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>Не удалось запустить просмотр</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>Выберите устройство или разрешение заново; если не поможет, переподключите USB</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>Требуется доступ к камере</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>Доступ к камере ограничен системой</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>Проверьте разрешение камеры в разделе «Настройки → Общие → Системные разрешения» или откройте диагностику устройства.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>Не удаётся записать настройки в файл, изменения пропадут после перезапуска</translation>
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
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>Подключение и выбор устройства</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>Нажмите на значок устройства в левом верхнем углу, чтобы выбрать устройство или разрешение. Нет изображения? Сначала проверьте подключение USB.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>Возьмите перо</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>В режиме фото или записи выберите перо справа и пишите, перетаскивая по изображению. Линии, стрелки и фигуры тоже здесь.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>Настройка штрихов</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>Выберите цвет на палитре, толщину ползунком, а ниже — тип линии. Это влияет только на следующие штрихи.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>Стирание и отмена</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>Ластик стирает только то, по чему прошёл. Стёрли лишнее — нажмите «Отменить»; «Очистить» удаляет все аннотации.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>Рассмотрите детали</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>«Увеличить» действует сразу; после увеличения перетаскивайте изображение средней кнопкой мыши. «Вписать» возвращает всё изображение, кнопка поворота меняет ориентацию.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>Фото и заморозка</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>Стрелка внизу переключает режимы. Снежинка рядом с кнопкой фото замораживает изображение, повторное нажатие возобновляет его. Перед сменой режима возобновите живое изображение.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>Запись и звук</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>Переключитесь на запись, нажмите «Начать запись», затем «Остановить запись». Для звука сначала включите микрофон; после остановки дождитесь окончания сохранения.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>Сканирование документа</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>Переключитесь на документ: по умолчанию обрезка автоматическая. Если распознано неточно, перетащите четыре угла вручную и нажмите «Сканировать документ». Сохраняется как одно изображение.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>Где найти фото и записи</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>Внизу слева — 6 последних изображений или записей. Более старые файлы открывайте из папки фото или папки записей.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>Настройки и справка</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>Нет изображения? Проверьте разрешения в настройках или откройте диагностику устройства. Чтобы посмотреть руководство снова, нажмите кнопку слева от настроек.</translation>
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
        <source>磁盘已满</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Нет прав на запись</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>Диск доступен только для чтения</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>Папка для сохранения не существует</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>Ошибка при записи файла</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>Не удалось закодировать изображение</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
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
        <translation>Пробел</translation>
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
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. Записанная часть сохранена: %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>Диск заполнен, запись остановлена</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>Как текущее разрешение просмотра</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>Диагностика устройства</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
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
        <source>主题</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Системные разрешения</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>Выберите папку для фото</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Папка сохранения</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>Изображение + аннотации</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>Только исходное изображение</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>Вывод аннотаций</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>Размер вывода</translation>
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
        <source>仅前缀</source>
        <translation>Только префикс</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Именование</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>Префикс имени файла</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>Звук затвора при съёмке</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>Выберите папку для записей</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>Включать аннотации</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>Записывать звук микрофона</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>Используется системный микрофон по умолчанию; после начала записи изменить нельзя</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>Заморозить / возобновить</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>Начать / остановить запись</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Перо</translation>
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
        <source>关闭浮层</source>
        <translation>Закрыть всплывающие панели</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>Проверка системы и подключённых видеоустройств. Обновляется автоматически при подключении или отключении устройства.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>Сведения о системе</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>Устройства, подключённые к компьютеру</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Результат распознавания</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>Копировать сведения об устройстве</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>Экспорт пакета диагностики</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. Все права защищены.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>Неизвестное разрешение</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>Для просмотра в реальном времени, фото и записи</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>Только при записи звука</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>Не запрошено</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>Не разрешено</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>Ограничено системой или организацией</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>Управляется системой</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>Запросить доступ</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Открыть системные настройки</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>Запрос…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>Не удалось запросить системное разрешение</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>Не удалось открыть настройки системных разрешений</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Микрофон ограничен системой или организацией</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>Доступ к микрофону не разрешён, он остаётся выключенным</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Не удалось запросить доступ к микрофону</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>Доступ к микрофону не разрешён. Разрешите его в разделе «Системные разрешения»</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Микрофон сейчас недоступен</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>Приложение: %1</translation>
    </message>
    <message>
        <source>操作系统：%1</source>
        <translation>Операционная система: %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>Ядро: %1</translation>
    </message>
    <message>
        <source>架构：%1</source>
        <translation>Архитектура: %1</translation>
    </message>
    <message>
        <source>QXSDK：%1</source>
        <translation>QXSDK: %1</translation>
    </message>
    <message>
        <source>%1权限：%2</source>
        <translation>Разрешение «%1»: %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>Интерфейс диагностики недоступен</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>Подключённые устройства не обнаружены</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>Показано %1 из %2</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>Всего: %1</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>Поддерживается</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>Обнаружено, пока не поддерживается</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>Обнаружено, VID/PID не читается</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>Другое видеоустройство</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB (подтверждено)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>Безымянное устройство</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>Сведения об устройстве скопированы</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>Не удаётся запустить</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>Последнее обновление программы не завершилось, и его не удаётся восстановить автоматически. Удалите файл %1 и снова откройте программу.</translation>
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
    <message>
        <source>保存图像失败：%1</source>
        <translation>Не удалось сохранить изображение: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>Фотографии ещё сохраняются. Повторите попытку чуть позже</translation>
    </message>
</context>
</TS>
