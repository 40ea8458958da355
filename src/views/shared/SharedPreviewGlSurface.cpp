/*
 * Draws the preview's current frame as a textured quad and lets the preview paint its overlays on
 * top. A frame reaches the texture through uploadFrame when a context exists; otherwise it is
 * marked stale and paintGL uploads it later. The frame and the view transform stay with the
 * preview and are read anew at each paint, so a pan or zoom needs only a repaint, no upload. When
 * the context goes away, its texture, buffer and shader program are released, and initializeGL
 * builds a new set.
 */
#include "views/shared/SharedPreviewGlSurface.h"

#include "views/shared/SharedPreviewWidget.h"
#include "views/ui/Theme.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLPixelTransferOptions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QPainter>
#include <QSurfaceFormat>

namespace {

constexpr int kVertexBufferBytes = 16 * sizeof(GLfloat);

const char* const kVertexShader = R"(#version 120
attribute vec2 position;
attribute vec2 texCoord;
varying vec2 v_texCoord;
void main()
{
    gl_Position = vec4(position, 0.0, 1.0);
    v_texCoord = texCoord;
}
)";

const char* const kFragmentShader = R"(#version 120
varying vec2 v_texCoord;
uniform sampler2D tex;
void main()
{
    gl_FragColor = texture2D(tex, v_texCoord);
}
)";

} // namespace

SharedPreviewGlSurface::SharedPreviewGlSurface(SharedPreviewWidget* preview)
    : QOpenGLWidget(preview)
    , m_preview(preview)
{
    QSurfaceFormat surfaceFormat = format();
    // QPainter's OpenGL engine uses the stencil buffer to clip and to fill paths, as the overlays
    // may need. The format has to be set before the context is created.
    surfaceFormat.setStencilBufferSize(8);
    setFormat(surfaceFormat);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

SharedPreviewGlSurface::~SharedPreviewGlSurface()
{
    // The base class destroys the context after this destructor; this object must not hear of it.
    if (m_glContext)
        disconnect(m_glContext, nullptr, this, nullptr);
    releaseGlResources();
}

void SharedPreviewGlSurface::initializeGL()
{
    // Resolves the function pointers for the current context; the gl calls below depend on it.
    initializeOpenGLFunctions();

    // A re-created context (the widget moved to another window) takes the resources with it.
    if (m_glContext != context()) {
        if (m_glContext)
            disconnect(m_glContext, nullptr, this, nullptr);
        m_glContext = context();
        connect(m_glContext, &QOpenGLContext::aboutToBeDestroyed, this, &SharedPreviewGlSurface::releaseGlResources,
                Qt::DirectConnection);
    }

    delete m_program;
    m_program = new QOpenGLShaderProgram;
    qInfo() << "[SharedPreviewWidget] OpenGL version:"
            << reinterpret_cast<const char*>(glGetString(GL_VERSION));
    m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    // Attribute locations take effect only at link time, so they are bound before link(). paintGL
    // feeds positions to 0 and texture coordinates to 1.
    m_program->bindAttributeLocation("position", 0);
    m_program->bindAttributeLocation("texCoord", 1);
    if (!m_program->link())
        qWarning() << "[SharedPreviewWidget] Shader link failed:" << m_program->log();

    if (m_vertexBuffer == 0) {
        // Four corners of x, y, u, v that fill the viewport. They mainly size the buffer: paintGL
        // overwrites all 16 floats before it draws.
        static const GLfloat vertices[16] = {-1, -1, 0, 1, 1, -1, 1, 1, 1, 1, 1, 0, -1, 1, 0, 0};
        glGenBuffers(1, &m_vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, kVertexBufferBytes, vertices, GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    // A frame that came before there was a context is shown without waiting for the next one.
    if (!m_preview->currentFrame().isNull() && !m_texture)
        uploadTexture(m_preview->currentFrame());
}

void SharedPreviewGlSurface::resizeGL(int w, int h)
{
    // Qt passes logical sizes while the viewport counts device pixels: a width of 400 at a ratio
    // of 1.5 becomes 600.
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, qRound(w * ratio), qRound(h * ratio));
}

void SharedPreviewGlSurface::releaseGlResources()
{
    // Both the destructor and the context's aboutToBeDestroyed signal lead here; once everything
    // is released, a further call does nothing.
    if (!m_program && !m_texture && m_vertexBuffer == 0)
        return;
    makeCurrent();
    delete m_texture;
    m_texture = nullptr;
    // The buffer name can only be deleted with a context current. It is zeroed either way, so that
    // initializeGL generates a new one.
    if (m_vertexBuffer != 0 && QOpenGLContext::currentContext())
        glDeleteBuffers(1, &m_vertexBuffer);
    m_vertexBuffer = 0;
    delete m_program;
    m_program = nullptr;
    doneCurrent();
    m_textureStale = !m_preview->currentFrame().isNull();
}

void SharedPreviewGlSurface::dropTexture()
{
    // Cleared even when there is no texture, so that no upload stays pending for a frame that was
    // dropped.
    m_textureStale = false;
    if (!m_texture)
        return;
    makeCurrent();
    delete m_texture;
    m_texture = nullptr;
    doneCurrent();
}

void SharedPreviewGlSurface::uploadFrame(const QImage& frame)
{
    if (!context() || !context()->isValid()) {
        m_textureStale = true;
        return;
    }
    makeCurrent();
    uploadTexture(frame);
    doneCurrent();
}

void SharedPreviewGlSurface::uploadTexture(const QImage& frame)
{
    // The texture takes four bytes a pixel in B, G, R, X order; other layouts are converted for
    // the upload only, the stored frame stays as it came.
    const QImage source = frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    if (source.isNull())
        return;

    // Allocated storage cannot change size, so a new frame size takes a new texture, while frames
    // of the same size overwrite the existing one.
    if (!m_texture || m_texture->width() != source.width() || m_texture->height() != source.height()) {
        delete m_texture;
        m_texture = new QOpenGLTexture(QOpenGLTexture::Target2D);
        m_texture->setSize(source.width(), source.height());
        m_texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
        m_texture->allocateStorage(QOpenGLTexture::BGRA, QOpenGLTexture::UInt8);
        m_texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
        m_texture->setWrapMode(QOpenGLTexture::ClampToEdge);
        ++m_textureAllocations;
    }

    QOpenGLPixelTransferOptions transfer;
    transfer.setAlignment(4);
    // Row length is counted in pixels and covers padded rows: 500 pixels stored in 2048 bytes a
    // row give 512, and the 12 extra pixels are skipped.
    transfer.setRowLength(static_cast<int>(source.bytesPerLine() / 4));
    m_texture->setData(0, QOpenGLTexture::BGRA, QOpenGLTexture::UInt8, source.constBits(), &transfer);
    m_textureStale = false;
}

void SharedPreviewGlSurface::paintGL()
{
    const QImage& frame = m_preview->currentFrame();
    // Qt makes the context current before paintGL, so the upload needs no makeCurrent here.
    if (m_textureStale && !frame.isNull())
        uploadTexture(frame);

    if (frame.isNull() || !m_texture) {
        const QColor placeholder = Theme::bgPlaceholder();
        glClearColor(placeholder.redF(), placeholder.greenF(), placeholder.blueF(), 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }

    const QColor background = Theme::bg();
    glClearColor(background.redF(), background.greenF(), background.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    const QTransform transform = m_preview->viewTransform();
    // Logical size, matching the units of the view transform; the device pixel ratio is already in
    // the viewport.
    const double widgetW = width();
    const double widgetH = height();
    const double w = frame.width();
    const double h = frame.height();
    // Texture row 0 is the frame's top row.
    const QPointF corners[4] = {{0, h}, {w, h}, {w, 0}, {0, 0}};
    const GLfloat texCoords[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    GLfloat vertices[16];
    for (int i = 0; i < 4; ++i) {
        const QPointF p = transform.map(corners[i]);
        // Maps widget coordinates to OpenGL's -1 to 1 range. In an 800 x 600 widget the point
        // (200, 150) becomes (-0.5, 0.5); y is flipped because widget y grows downwards and
        // OpenGL's upwards.
        vertices[i * 4 + 0] = static_cast<GLfloat>(2.0 * p.x() / widgetW - 1.0);
        vertices[i * 4 + 1] = static_cast<GLfloat>(1.0 - 2.0 * p.y() / widgetH);
        vertices[i * 4 + 2] = texCoords[i][0];
        vertices[i * 4 + 3] = texCoords[i][1];
    }

    m_program->bind();
    m_program->setUniformValue("tex", 0);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, kVertexBufferBytes, vertices);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), nullptr);
    // Each vertex is four floats, and the texture coordinates start after the two position floats.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat),
                          reinterpret_cast<const void*>(2 * sizeof(GLfloat)));
    glActiveTexture(GL_TEXTURE0);
    m_texture->bind();
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    // The texture, arrays, buffer and program are unbound before a QPainter may open on this
    // context, since its engine sets up OpenGL state of its own.
    m_texture->release();
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    m_program->release();

    // Empty layers draw nothing: no painter is opened for them.
    if (m_preview->hasVisibleOverlays()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_preview->renderOverlays(painter);
    }
}
