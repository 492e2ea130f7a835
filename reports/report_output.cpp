// The main dialog's report output: the report-or-label choice, the preview
// and the printing of the shown record's report through the report layer,
// the record selection of a job, the output to a PDF file of a batch run,
// and OK, which closes the report layer.
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/ui/qt_message_boxes.h"
#include "reports/messages.h"
#include "reports/report_kind.h"
#include "reports/small_dialogs.h"
#include "reports/tabulo_dlg.h"

namespace ovt::tabulo {
namespace {

constexpr int kInvalidReport = 168, kPrintOptionsFailed = 186, kPrinterFailed = 187, kPreviewTitle = 316;
constexpr int kLastPrintablePage = 65535;

// Puts the template name back on every way out of an output.
class TemplateRestore {
public:
    explicit TemplateRestore(std::string& name) : name_(name), saved_(name) {}
    ~TemplateRestore() { name_ = saved_; }
    TemplateRestore(const TemplateRestore&) = delete;
    TemplateRestore& operator=(const TemplateRestore&) = delete;

private:
    std::string& name_;
    std::string saved_;
};

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void showJobError(const report::ReportJob& job) { messageBox(QString::fromStdString(job.lastError()), ui::kIconExclamation); }

}  // namespace

// The printers offered include the toolkit's PDF file, as in Lumiva: on a
// machine without a printer it is the only one.
bool CTabuloDlg::showPrintDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setMinMax(1, kLastPrintablePage);
    return dialog.exec() == QDialog::Accepted;
}

bool CTabuloDlg::chooseLabel() {
    if (m_nFamily != 2 && m_nFamily != 5) return true;
    CVKPrntDiag choice(this);
    if (choice.runModal() != ui::kIdOk) return false;
    if (std::optional<std::string> label = labelTemplate(m_nFamily, choice.m_nChoice, m_nLang)) m_strTemplate = *label;
    return true;
}

report::ReportJob* CTabuloDlg::openJob() {
    report::ReportJob* job = m_printEngine.openJob(m_strTemplate, m_database.sharedConnection());
    if (job == nullptr) {
        messageBox(kInvalidReport);
        return nullptr;
    }
    SetReportSelection();
    return job;
}

void CTabuloDlg::OnPreview() {
    const TemplateRestore restore(m_strTemplate);
    if (!chooseLabel()) return;
    const WaitCursor wait;
    SaveRecord();
    if (report::ReportJob* job = openJob()) job->outputToWindow(resourceText(kPreviewTitle), this);
}

void CTabuloDlg::OnPrint() {
    const TemplateRestore restore(m_strTemplate);
    if (!chooseLabel()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFromTo(1, 1);
    if (!(printChooser_ ? printChooser_(printer) : showPrintDialog(printer))) return;
    const WaitCursor wait;
    SaveRecord();
    report::ReportJob* job = openJob();
    if (job == nullptr) return;
    report::PrintOptions options;
    if (printer.printRange() == QPrinter::PageRange) {
        options.firstPage = printer.fromPage();
        options.lastPage = printer.toPage();
    }
    options.copies = printer.copyCount();
    options.collate = printer.collateCopies();
    if (!job->setPrintOptions(options)) messageBox(kPrintOptionsFailed);
    // Without its printer the job has nothing to print on: one refusal.
    if (!job->selectPrinter(printer)) {
        messageBox(kPrinterFailed);
        return;
    }
    if (!job->outputToPrinter()) showJobError(*job);
}

void CTabuloDlg::SetReportSelection() {
    report::ReportJob* job = m_printEngine.currentJob();
    if (job == nullptr) return;
    job->setSelection(m_strFileID);
    for (std::string_view name : job->parameterNames())
        if (name == report::kUnitsParameter) job->setParameter(name, m_nUnits);
}

void CTabuloDlg::onOK() {
    if (!tableEmpty()) SaveRecord();
    if (!m_printEngine.canClose()) {
        messageBox(QString::fromLatin1(kCannotCloseEngine), ui::kIconExclamation);
        return;
    }
    m_printEngine.close();
    endDialog(ui::kIdOk);
}

int CTabuloDlg::printToPdf(const std::filesystem::path& file, bool label) {
    const TemplateRestore restore(m_strTemplate);
    if (label) {
        if (std::optional<std::string> labelName = labelTemplate(m_nFamily, 1, m_nLang)) m_strTemplate = *labelName;
    }
    report::ReportJob* job = openJob();
    if (job == nullptr) return 1;
    if (!job->outputToPdf(file)) {
        showJobError(*job);
        return 1;
    }
    return 0;
}

}  // namespace ovt::tabulo
