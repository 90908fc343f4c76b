// dxenlace.cpp - the least behaviour of the layers the dialog core calls.
#define MODULO_FUENTE "dxenlace (DIALOGOS)"

#include "dxenlace.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "bucledlg.h"
#include "dialogos.h"
#include "dlgevt.h"
#include "dlgwin.h"
#include "escalas.h"
#include "fuentes.h"
#include "plat_pantalla.h"
#include "raton.h"
#include "recurgen.h"
#include "scrtext.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- item classes */

void dx_RegistraClasesItems(void) { st_RegistraClase(); }

/* ---------------------------------------------------------------- session recorder */

static ses_ganchos_t s_ses = {};

// The table is copied, so the caller's record need not outlive the call. It replaces the old one
// whole: a hook left NULL here is not kept from the table before.
void ses_PonGanchos(const ses_ganchos_t *g)
{
    if (g != NULL) s_ses = *g;
    else s_ses = ses_ganchos_t{};
}
void dx_LeeSesionEscalas(void)
{
    if (s_ses.LeeSesionEscalas != NULL) s_ses.LeeSesionEscalas();
}
// Hooks are tested one by one, so a recorder may fill only some of them and the forwarders of the
// rest return having done nothing.
void dx_SesionDialogo(dialogo_t *qdlog, const plat_msg_t *msg, BOOL ocioso, BOOL grabar)
{
    if (s_ses.SesionDialogo != NULL) s_ses.SesionDialogo(qdlog, msg, ocioso, grabar);
}
// With no hook set, anterior and contador keep the values the caller gave them.
void dx_SesionAceleraBucle(plat_hwnd_t hwnd, int32_t *anterior, int32_t *contador)
{
    if (s_ses.SesionAceleraBucle != NULL) s_ses.SesionAceleraBucle(hwnd, anterior, contador);
}
void dx_SesionCierraMain(plat_hwnd_t hwnd, BOOL reproducir, BOOL grabar)
{
    if (s_ses.SesionCierraMain != NULL) s_ses.SesionCierraMain(hwnd, reproducir, grabar);
}
void dx_FinSesion(void)
{
    if (s_ses.FinSesion != NULL) s_ses.FinSesion();
}

/* ---------------------------------------------------------------- tests */

void dx_Reinicia(void)
{
    zon_Reinicia();
    atr_Reinicia();
    prm_Reinicia();
    esc_Reinicia();
    cur_Reinicia();
    td_Reinicia();
    hlp_Reinicia();
    // Last step of going back to start: the hooks are dropped too, so a recorder must call
    // ses_PonGanchos again afterwards.
    s_ses = ses_ganchos_t{};
}
