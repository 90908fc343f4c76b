// helpflec.cpp - the help pages of the deflection coefficients (helpflec.h).
#define MODULO_FUENTE "helpflec (UNIDIR)"

#include "helpflec.h"

#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "textuni.h"
#include "velkmsg.h"
#include "zonas.h"

// Walks a reader through three help pages by means of a page number: the first page is a dialog
// run by primera_pagina, the other two are boxes whose button moves the number. Catalog texts pass
// through texto, which turns an absent one into an empty string so that no NULL reaches a dialog
// or a %s.
static const char *texto(int n)
{
    const char *t = msg_texto(TU_CATALOGO_UNIDIR, n);
    return t != NULL ? t : "";
}

// Page 2001: CIERTO when accepted.
static BOOL primera_pagina(void)
{
    qdlog dlg = res_LeeDialogo("/usr/VELK/BRALDEN/UNIDIR", HELPFLEC_DIALOGO, -2);
    if (dlg == NULL) return FALSO;
    const char *f[3] = {"\\USR\\VELK\\BRALDEN\\ESQFLECH.MMN", "\\USR\\VELK\\BRALDEN\\ESQFLECH.MMN",
                        "\\USR\\VELK\\BRALDEN\\ESQFLECH.MMN"};
    qitem imagen = dlg_GetItem(dlg, 4);
    if (imagen != NULL) h_BotonImagenResolucion(dlg, imagen, f, NULL, FALSO, -1, 1, 0);
    qitem nota = dlg_GetItem(dlg, 5);
    if (nota != NULL) dlg_SetTextoItem(dlg, nota, texto(1195));
    const BOOL sigue = dlg_EjecutaDlog(dlg) == 1 ? CIERTO : FALSO;
    dlg_LiberaDlog(dlg);
    return sigue;
}

void helpflec_ayuda_flechas(void)
{
    int pagina = 2001;
    while (pagina >= 2001 && pagina <= 2003) {
        if (pagina == 2001) {
            pagina = primera_pagina() ? 2002 : 0;
            continue;
        }
        const char *botones[3] = {texto(103), texto(104), texto(579)};
        const int16_t r = di_DlogBotones(texto(1194), 0, "%s", 3, botones, FALSO, texto(pagina == 2002 ? 1197 : 1198));
        // Button 0 goes forward, button 1 back, and another answer gives 0, which ends the loop.
        // From 2003 forward gives 2004, also outside the range; from 2002 back gives 2001 and runs
        // the dialog again.
        pagina = r == 0 ? pagina + 1 : r == 1 ? pagina - 1 : 0;
    }
}
