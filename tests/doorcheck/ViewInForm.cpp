#include "ui_ViewInForm.h"

// A view made by a form whose element names its attributes in another order.
void viewInForm(QWidget* widget)
{
    Ui::ViewInForm form;
    form.setupUi(widget);
}
