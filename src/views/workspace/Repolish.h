#pragma once

class QWidget;

// Lets the style sheet select its rules again after a property it matches on changed, and
// repaints; a null widget is passed over.
void repolish(QWidget* widget);
