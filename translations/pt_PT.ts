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
    <name>Application</name>
    <message>
        <source>设置文件无法备份，已原样保留；设置改存到 %1</source>
        <translation>Não foi possível fazer uma cópia do ficheiro de definições, que ficou inalterado; as definições são guardadas em %1</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>Não é possível iniciar</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>O ZorviRizadadore já está em execução (processo %1), mas não responde. Termine esse processo e inicie novamente.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>Propriedades do dispositivo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>Dispositivo desligado; não é possível ajustar as propriedades</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>Este dispositivo não suporta o ajuste da distância de focagem</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>Modo de equilíbrio de brancos</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>Equilíbrio de brancos automático</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>Equilíbrio de brancos manual</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Temperatura de cor</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>Brilho do LED</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>Modo de exposição</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>Tempo de exposição</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>Modo de focagem</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>Focagem automática (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>Focagem manual (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>Distância de focagem</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>Compensação de contraluz</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>Frequência da rede elétrica</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Desligado</translation>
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
        <translation>Íris</translation>
    </message>
    <message>
        <source>水平转动</source>
        <translation>Panorâmica</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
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
    <name>GuideDialog</name>
    <message>
        <source>新手引导</source>
        <translation>Guia de introdução</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Passo %1 de %2</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>Fechar o guia</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>Iniciar o guia</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>Ir para o passo %1: %2</translation>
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
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>A procurar…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>A procurar atualizações…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>Nova versão</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>Está disponível uma atualização</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Transferir atualização</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>A transferir %1%</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>A transferir a atualização</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>A transferência continua depois de fechar esta janela.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>Pronto a instalar</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>A atualização está pronta</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>Reiniciar e instalar</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>A instalar…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>A reiniciar para instalar a atualização…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Tem a versão mais recente</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Procurar novamente</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>Captura em curso</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Falha na procura</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>Não foi possível procurar atualizações</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>Falha na transferência ou na verificação</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>Versão anterior reposta</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>Reposta a versão %1</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>A nova versão não arrancou; a versão anterior foi reaberta.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>Atualizado para a versão %1</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>Não é possível contactar o serviço de atualizações. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>As informações da atualização não passaram na verificação. Nada foi instalado.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>Não é possível escrever os ficheiros da atualização. Verifique as permissões da pasta e o espaço livre.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>A transferência foi interrompida; a versão atual não foi alterada. Tente novamente.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>O ficheiro da atualização não passou na verificação; a versão atual não foi alterada. Transfira-o novamente.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>Não foi possível iniciar o instalador. A versão atual não foi alterada; tente novamente.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>Termine a fotografia, a digitalização ou a gravação em curso e depois continue a atualização.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>Atualizar ZorviRizadadore</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>Versão atual %1  →  versão disponível %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>Coloque a aplicação na pasta com permissão de escrita ~/Applications/ZorviRizadadore.app ou atualize-a manualmente substituindo essa pasta pela nova versão.</translation>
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
        <translation>Ajustar</translation>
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
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>Escolha o dispositivo e a resolução e ajuste a imagem</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>Pasta de imagens</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>Pasta de vídeos</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>A processar...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>As fotografias e gravações aparecem aqui depois de feitas</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>Abra o guia quando a gravação ou o pedido de permissão terminar</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>Conheça o seu espaço de trabalho</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>Uma dica curta de cada vez, sem dispositivo ligado. Pode ignorar quando quiser e reabrir a partir da barra de título.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>A procurar dispositivos</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>Aguarde, a procurar uma câmara de documentos disponível</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>Nenhum dispositivo detetado</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Ligue uma câmara de documentos Zorvi ou verifique a ligação USB</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>A ligação ao dispositivo foi interrompida</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>A pré-visualização em direto é retomada quando o dispositivo voltar a ser ligado</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>Não é possível iniciar a pré-visualização</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>Escolha novamente o dispositivo ou a resolução; se falhar, volte a ligar o USB</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>É necessário acesso à câmara</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>O acesso à câmara está restringido pelo sistema</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>Verifique a permissão da câmara em &quot;Definições → Geral → Permissões do sistema&quot; ou abra o diagnóstico do dispositivo.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>Não é possível gravar as definições no ficheiro; as alterações perder-se-ão ao reiniciar</translation>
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
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>Ligar e escolher um dispositivo</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>Clique no acesso ao dispositivo, no canto superior esquerdo, para escolher o dispositivo ou a resolução. Sem imagem? Verifique primeiro a ligação USB.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>Pegue na caneta</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>No modo fotografia ou gravação, escolha a caneta à direita e arraste sobre a imagem para escrever. Linhas, setas e formas também estão aqui.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>Ajustar o traço</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>Escolha a cor nas amostras, a espessura com o controlo deslizante e mude o estilo de linha abaixo. Só afeta o que desenhar a seguir.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>Apagar e anular</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>A borracha apaga apenas por onde passa. Apagou demais? Clique em &quot;Anular&quot;; &quot;Limpar&quot; remove todas as anotações.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>Ver os detalhes</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>&quot;Ampliar&quot; atua de imediato; depois de ampliar, arraste a imagem com o botão do meio do rato. &quot;Ajustar&quot; repõe a imagem inteira e o botão de rotação muda a orientação.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>Fotografias e congelar</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>A seta em baixo muda de modo. O floco de neve junto ao botão de fotografia congela a imagem; clique novamente para retomar. Retome a pré-visualização em direto antes de mudar de modo.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>Gravação e som</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>Mude para gravação, clique em iniciar e depois em parar. Para ter som, ative primeiro o microfone; depois de parar, aguarde que a gravação seja guardada.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>Digitalizar um documento</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>Mude para documento; por predefinição o recorte é automático. Se a deteção não for exata, arraste os quatro cantos à mão e clique em &quot;Digitalizar documento&quot;. É guardado como uma única imagem.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>Encontrar fotografias e gravações</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>No canto inferior esquerdo vê as 6 imagens ou gravações mais recentes. Abra ficheiros mais antigos a partir da pasta de fotografias ou de gravações.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>Definições e ajuda</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>Sem imagem? Consulte as permissões nas definições ou abra o diagnóstico do dispositivo. Para rever o guia, clique no botão à esquerda das definições.</translation>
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
        <source>磁盘已满</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Sem permissão de escrita</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>O disco é só de leitura</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Nome de ficheiro demasiado longo</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>A pasta de gravação não existe</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>Erro ao escrever o ficheiro</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>Não é possível codificar a imagem</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>Escolher...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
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
        <translation>Espaço</translation>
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
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. A parte já gravada foi guardada: %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>O disco está cheio; a gravação foi parada</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>Igual à resolução de pré-visualização atual</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>Diagnóstico do dispositivo</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Seguir o sistema</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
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
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Permissões do sistema</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>Escolher onde guardar as fotografias</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Local de gravação</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>Imagem + anotações</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>Apenas imagem original</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>Saída de anotações</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>Tamanho de saída</translation>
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
        <source>仅前缀</source>
        <translation>Apenas prefixo</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Nomenclatura</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>Prefixo do nome de ficheiro</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>Reproduzir som do obturador ao tirar fotografias</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>Escolher onde guardar as gravações</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>Incluir anotações em direto</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>Gravar o som do microfone</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>Usa o microfone predefinido do sistema; não pode ser alterado depois de iniciada a gravação</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>Congelar / retomar</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>Iniciar / parar gravação</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Caneta</translation>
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
        <source>关闭浮层</source>
        <translation>Fechar painéis flutuantes</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>Verifica o sistema e os dispositivos de vídeo ligados. Atualiza-se automaticamente quando um dispositivo é ligado ou removido.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>Resumo do sistema</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>Dispositivos ligados a este computador</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Reconhecimento</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>Copiar informações do dispositivo</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>Exportar pacote de diagnóstico</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>Permissão desconhecida</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>Para a pré-visualização em direto, fotografias e gravações</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>Usado apenas ao gravar som</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>Não pedido</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>Não permitido</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>Restringido pelo sistema ou pela organização</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>Gerido pelo sistema</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>Indeterminado</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>Pedir acesso</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Abrir definições do sistema</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>A pedir…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>Não é possível pedir a permissão do sistema</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>Não é possível abrir as definições de permissões do sistema</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>O microfone está restringido pelo sistema ou pela organização</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>O acesso ao microfone não é permitido; continua desativado</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Não é possível pedir acesso ao microfone</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>O acesso ao microfone não é permitido. Permita-o em &quot;Permissões do sistema&quot;.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>O microfone não pode ser usado neste momento</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>Aplicação: %1</translation>
    </message>
    <message>
        <source>操作系统：%1</source>
        <translation>Sistema operativo: %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>Kernel: %1</translation>
    </message>
    <message>
        <source>架构：%1</source>
        <translation>Arquitetura: %1</translation>
    </message>
    <message>
        <source>QXSDK：%1</source>
        <translation>QXSDK: %1</translation>
    </message>
    <message>
        <source>%1权限：%2</source>
        <translation>Permissão de %1: %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>Interface de diagnóstico indisponível</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>Nenhum dispositivo ligado detetado</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>A mostrar %1 de %2</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>%1 no total</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>Suportado</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>Detetado, ainda não suportado</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>Detetado, VID/PID ilegível</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>Outro dispositivo de vídeo</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB (confirmado)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>Dispositivo sem nome</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>Informações do dispositivo copiadas</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>Não é possível iniciar</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>A última atualização do software não foi concluída e não pode ser recuperada automaticamente. Elimine o ficheiro %1 e volte a abrir o programa.</translation>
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
    <message>
        <source>保存图像失败：%1</source>
        <translation>Não foi possível guardar a imagem: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>As fotografias ainda estão a ser guardadas. Tente novamente daqui a pouco</translation>
    </message>
</context>
</TS>
