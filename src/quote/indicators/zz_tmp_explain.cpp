/*
 * Gives both DrawExplainText methods empty bodies, so calling either one draws nothing.
 */
#include "quote/indicators/QMVCTechMasterObj.h"
void QMVCTechObj::DrawExplainText(QMVCVugCDC&, const QMVCVugRect&, int, int, int, QMVCTechPane*) {}
void QMVCTechMasterObj::DrawExplainText(QMVCVugCDC&, const QMVCVugRect&, int, int, int, QMVCTechPane*) {}
