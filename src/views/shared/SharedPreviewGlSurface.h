#pragma once

#include <QImage>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPointer>

class QOpenGLShaderProgram;
class QOpenGLTexture;
class SharedPreviewWidget;

// The live preview's OpenGL path: a child that fills the preview and draws its current frame as
// one textured quad through the preview's view transform, then the preview's overlay layers.
// Made only where an OpenGL context works; mouse input passes through to the preview.
// GUI thread only.
class SharedPreviewGlSurface : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT
public:
    explicit SharedPreviewGlSurface(SharedPreviewWidget* preview);
    ~SharedPreviewGlSurface() override;

    // Makes the context current around the upload; without a context the frame waits.
    void uploadFrame(const QImage& frame);
    void dropTexture();
    // How often a frame texture was allocated (once per frame size and context).
    int textureAllocations() const { return m_textureAllocations; }

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    // Needs a current context.
    void uploadTexture(const QImage& frame);
    void releaseGlResources();

    SharedPreviewWidget* m_preview;
    QOpenGLShaderProgram* m_program = nullptr;
    QOpenGLTexture* m_texture = nullptr;
    GLuint m_vertexBuffer = 0;
    // The frame is stored but not yet in a texture (no context when it came, or a new context).
    bool m_textureStale = false;
    QPointer<QOpenGLContext> m_glContext;
    int m_textureAllocations = 0;
};
