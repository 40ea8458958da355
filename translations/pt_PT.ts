<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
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
        <translation>Dispositivo %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>A processar imagem...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Processamento de imagem concluído</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>Ajustar à vista</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Rodar 90° no sentido horário</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>Abrir diagnóstico do dispositivo</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>Materiais recentes</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>Recolher o painel de anotações</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Mais cores</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Estilo de linha</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Contínua</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Tracejada</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Pontilhada</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Rodar 90°</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>Tirar fotografia (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>Iniciar/parar gravação (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>Congelar imagem (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>Microfone de gravação</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>Mais definições de imagem</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>A digitalizar...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>Dispositivo ligado</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>Dispositivo desligado</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>Não é possível rodar a imagem. Tente novamente.</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>Fotografia guardada</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>Documento guardado</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>Gravação guardada</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>Imagem congelada</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>Retomar pré-visualização em direto (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>As gravações incluirão o som do microfone</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>As gravações não incluirão o som do microfone</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Escolher uma cor</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>Disponível depois de ligar um dispositivo</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>Materiais recentes %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>Não é possível rodar a imagem durante a gravação</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>A rotação fica disponível depois de retomar a pré-visualização</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>A pedir acesso ao microfone…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>A guardar a gravação</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>Parar gravação (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>Iniciar gravação (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>A gravar o microfone predefinido do sistema</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>O microfone parou; a gravação continua sem som</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>Esta gravação não tem som</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>As gravações usarão o microfone predefinido do sistema</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>Não pode ser alterado depois de iniciada a gravação</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>Expandir o painel de anotações</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>Não é possível mudar de modo durante uma operação</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>Fechar seleção de modo</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>Escolher modo fotografia, gravação ou documento</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>Modo de captura</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>Recorte automático</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>Seleção manual: arraste os quatro cantos para as margens do documento</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>Seleção manual</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>A guardar...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>Digitalizar documento</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>Digitalizar documento (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>Nenhum documento detetado. Ajuste a posição ou use a seleção manual.</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>Guia de introdução</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Seguir o sistema</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>Registos e diagnóstico</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>O serviço de diagnóstico não está disponível</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>Exportar registos e diagnóstico</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>Ficheiros ZIP (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>Diagnóstico exportado</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>A exportação falhou. Verifique se a pasta de destino permite escrita.</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>Não é possível criar uma pasta temporária para o diagnóstico</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>Não é possível recolher o diagnóstico. Consulte os registos.</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Fechar janela</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>Imagem ou caminho de gravação inválido</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>Não é possível criar a pasta: %1</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Falha ao guardar: %1</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>Já está a gravar</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>A guardar a gravação</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>O caminho do ficheiro de gravação está vazio</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>Não é possível criar a pasta de gravações: %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>Resolução de vídeo inválida: %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>Não foi possível iniciar a gravação (código de erro %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>Não foi possível criar o gravador</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>Microfone indisponível; esta gravação não terá som</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>Não é possível iniciar o microfone predefinido do sistema; a gravação continua sem som</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>Não é possível gerar a imagem da gravação</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>Não foi possível escrever um fotograma de vídeo (código de erro %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>Não foi possível parar a gravação (código de erro %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>O ficheiro de vídeo não foi criado ou está vazio</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>O microfone parou; a gravação continua sem som</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>Ocorreu um erro durante a gravação (código de erro %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>A gravação falhou</translation>
    </message>
</context>
<context>
    <name>WhiteboardModule</name>
    <message>
        <source>展台</source>
        <translation>Câmara de documentos</translation>
    </message>
    <message>
        <source>实时展示画面，支持批注和录制</source>
        <translation>Imagem em direto com anotações e gravação</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>Efeito de saída</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Gravar microfone</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>Quando ativado, as gravações incluem o som do microfone predefinido</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Nomenclatura</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>Prefixo do nome</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Tons de cinzento</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>Preto e branco (limiar)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>Preto e branco (fundo limpo)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>Sem sufixo</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>A guardar...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>Introduza um prefixo</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>Imagem congelada: não é possível mudar de modo. Retome primeiro a pré-visualização em direto.</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>Não é possível obter o fotograma atual</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>Dispositivo não inicializado</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>Vista não inicializada</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>Não foi possível compor a imagem</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>Não foi possível guardar a imagem</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>Não foi possível recortar o documento. Ajuste a posição ou use a seleção manual.</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>A pedir acesso ao microfone, aguarde</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>Imagem congelada: não é possível gravar. Retome primeiro a pré-visualização em direto.</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Não é possível pedir acesso ao microfone</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>O microfone está restringido pelo sistema ou pela organização</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>O acesso ao microfone não é permitido. Permita-o em &quot;Permissões do sistema&quot; nas definições.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>O microfone não pode ser usado neste momento</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>O acesso ao microfone não é permitido; esta gravação não terá som</translation>
    </message>
</context>
</TS>
