// menures.cpp - menu records: building, reading, laying out, selecting, drawing.
#define MODULO_FUENTE "menures (DIALOGOS)"

#include "menures.h"

#include <cstring>

#include "bucledlg.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "plat_fuente.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- records */

qmenu mnu_CreaMenu(int16_t nitems)
{
    qmenu m = static_cast<qmenu>(mem_calloc(1, sizeof(menu_t)));
    m->tipo_control = cad_duplica(MENU_CAD_CONTROL);
    m->nitems = nitems > 0 ? nitems : 0;
    // Zero would mean the first entry, so the zeroed record needs -1 here.
    m->seleccionada = -1;
    m->realzada = -1;
    // The block exists exactly when nitems is above 0; mnu_LiberaMenu asserts this pairing.
    m->mdef = nitems > 0 ? static_cast<menu_entrada_t *>(mem_calloc(static_cast<size_t>(nitems), sizeof(menu_entrada_t)))
                         : NULL;
    return m;
}

// The texts go before the block that holds their pointers, and the record goes last. The menu must
// not be used afterwards.
void mnu_LiberaMenu(qmenu m)
{
    if (m == NULL) return;
    if (m->nitems > 0) ASERTO(m->mdef != NULL);
    else ASERTO(m->mdef == NULL);
    if (m->mdef != NULL) {
        for (int16_t k = 0; k < m->nitems; k++)
            if (m->mdef[k].texto != NULL) cad_libera(m->mdef[k].texto);
        mem_free(m->mdef);
    }
    cad_libera(m->tipo_control);
    mem_free(m);
}

// Asserts the index and also returns the result, so that callers can leave without touching the
// entries.
static BOOL opcion_valida(qmenu m, int16_t numop)
{
    ASERTO_PUNTERO(m);
    if (m == NULL) return FALSO;
    ASERTO(numop >= 0 && numop < m->nitems);
    return numop >= 0 && numop < m->nitems && m->mdef != NULL;
}

void mnu_SetOpcion(qmenu m, int16_t numop, const char *texto, BYTE estado)
{
    if (!opcion_valida(m, numop)) return;
    menu_entrada_t *e = &m->mdef[numop];
    // The old text is freed before the new one is read, so texto must not be the pointer that
    // mnu_GetTextoOpcion returned for this entry.
    if (e->texto != NULL) cad_libera(e->texto);
    char *x = msg_expande(texto != NULL ? texto : "");
    // The entry keeps its own copy, because entry texts are released with cad_libera and the
    // expansion with msg_libera.
    e->texto = cad_duplica(x);
    msg_libera(x);
    // valor1 is left alone. In a menu built by mnu_CreaMenu it is 0, so estado 0 makes the entry a
    // heading.
    e->estado = estado;
}

// The pointer holds until the entry is set again or the menu is freed; mnu_CortaTextos shortens
// the same string in place.
char *mnu_GetTextoOpcion(qmenu m, int16_t numop)
{
    if (!opcion_valida(m, numop)) return NULL;
    return m->mdef[numop].texto;
}

int16_t mnu_NumOpciones(qmenu m)
{
    ASERTO_PUNTERO(m);
    return m != NULL ? m->nitems : 0;
}

// Counts bytes and leaves the field ancho as it was; mnu_IniciaMenu measures it again.
void mnu_CortaTextos(qmenu m, int16_t ancho_max)
{
    ASERTO_PUNTERO(m);
    ASERTO(ancho_max > 0);
    if (m == NULL || ancho_max <= 0 || m->mdef == NULL) return;
    for (int16_t k = 0; k < m->nitems; k++) {
        char *t = m->mdef[k].texto;
        if (t != NULL && strlen(t) > static_cast<size_t>(ancho_max)) t[ancho_max] = '\0';
    }
}

/* ---------------------------------------------------------------- layout and selection */

qmenu mnu_LeeMenu(const char *fichRes, int16_t id, int16_t modo, int16_t nmaxitbar, int16_t opcion, int16_t tipoMenu)
{
    ASERTO(tipoMenu == rs_MENU || tipoMenu == rs_MENU_RAW);
    if (tipoMenu != rs_MENU && tipoMenu != rs_MENU_RAW) return NULL;
    qmenu m = static_cast<qmenu>(res_LeeRecurso(fichRes, tipoMenu, id, res_IdiomaActual()));
    if (m != NULL) mnu_IniciaMenu(m, modo, nmaxitbar, opcion);
    return m;
}

// Resets page, selection and highlight but not rect or colores, which mnu_DibujaMenu also needs.
void mnu_IniciaMenu(qmenu m, int16_t modo, int16_t nmaxitbar, int16_t opcion)
{
    if (m == NULL) return;
    // The menu zone of the main window (modo 0) is laid out by the screen
    // layer; until it gives its zone a menu takes the given page as others do.
    m->nmaxitbar = nmaxitbar;
    size_t largo = 0;
    for (int16_t k = 0; k < m->nitems; k++) {
        ASERTO(m->mdef[k].texto != NULL);
        if (m->mdef[k].texto != NULL && strlen(m->mdef[k].texto) > largo) largo = strlen(m->mdef[k].texto);
    }
    m->ancho = static_cast<int16_t>(largo);
    m->reservado2 = -1;
    m->modo = modo;
    m->realzada = -1;
    m->seleccionada = -1;
    m->reservado = 0;
    m->primero = 0;
    // Comes last because it works from nmaxitbar. If opcion is out of range it changes nothing,
    // and the menu stays on its first page with no selection.
    mnu_SeleccionaOpcion(m, opcion, FALSO);
}

void mnu_SeleccionaOpcion(qmenu m, int16_t numOp, BOOL redibujar)
{
    ASERTO_PUNTERO(m);
    if (m == NULL) return;
    ASERTO(numOp >= -1 && numOp < m->nitems);
    if (numOp < -1 || numOp >= m->nitems) return;
    m->seleccionada = numOp;
    if (m->nmaxitbar != 0) {
        ASERTO(m->nmaxitbar > 0);
        // Rounds down to the start of a page: with 5 entries to a page, entry 7 gives 7 / 5 * 5 =
        // 5. No selection shows the first page.
        if (m->nmaxitbar > 0) m->primero = numOp < 0 ? 0 : static_cast<int16_t>(numOp / m->nmaxitbar * m->nmaxitbar);
    }
    if (redibujar) {
        // The highlight is a row of the page, so it would point to another entry once the page
        // changes.
        m->realzada = -1;
        mnu_DibujaMenu(m);
    }
}

/* ---------------------------------------------------------------- drawing */

// A horizontal line in the graphic attributes (dotted on two-colour screens).
static void linea(int32_t x1, int32_t y, int32_t x2, int16_t color, BOOL punteada)
{
    // Beside a heading as wide as the zone there is no room left for a line.
    if (x2 <= x1) return;
    gguardar();
    gcolor(color);
    glinea(punteada ? 0xAAAA : 0xFFFF);
    d_linea(static_cast<int16_t>(x1), static_cast<int16_t>(y), static_cast<int16_t>(x2), static_cast<int16_t>(y));
    greponer();
}

static void marca_pagina(int32_t x, int32_t y, int16_t color)
{
    for (int k = 0; k < 3; k++) linea(x, y + 3 * k, x + 6, color, FALSO);
}

static void texto(int32_t x, int32_t y, const char *t, int16_t tinta)
{
    tcolor(tinta);
    d_MueveA(static_cast<int16_t>(x), static_cast<int16_t>(y));
    // Transparent, so that the band painted under a selected entry stays visible around the
    // letters.
    d_TextoModo(t, 0, PLAT_TRANSPARENT);
}

void mnu_DibujaMenu(qmenu m)
{
    ASERTO_PUNTERO(m);
    plat_dc_t *dc = bucle_GetHDC();
    if (m == NULL || dc == NULL || m->nitems == 0) return;
    BOOL dos = d_NCOLORES() <= 2;
    int16_t fx = d_FONTX(), fy = d_FONTY();
    int32_t izq = m->rect[0], arr = m->rect[1], der = m->rect[2], abj = m->rect[3];
    // The corners belong to the zone, hence the + 1 in the widths and heights below. This check
    // comes before tguardar, so no return leaves the attributes saved.
    if (der < izq || abj < arr) return;
    tguardar();
    d_RellenaRectangulo(dos ? 0 : m->colores[3], static_cast<int16_t>(izq), static_cast<int16_t>(arr),
                        static_cast<int16_t>(der + 1 - izq), static_cast<int16_t>(abj + 1 - arr));
    gguardar();
    ginicializa();
    gcolor(dos ? 7 : m->colores[0]);
    d_Rectangulo(static_cast<int16_t>(izq), static_cast<int16_t>(arr), static_cast<int16_t>(der), static_cast<int16_t>(abj));
    greponer();
    int16_t tmarca = dos ? 7 : (m->colores[1] != 0 ? m->colores[1] : m->colores[3]);
    // Without a page size, all entries make up one page.
    int16_t pagina = m->nmaxitbar > 0 ? m->nmaxitbar : m->nitems;
    if (m->primero > 0) marca_pagina(izq + 2, arr + 2, tmarca);
    // With 12 entries in pages of 5, the page from entry 5 shows both marks and the page from
    // entry 10 only the upper one.
    if (m->primero + pagina < m->nitems) marca_pagina(der - 8, abj - 8, tmarca);
    for (int16_t k = 0; k < pagina && m->primero + k < m->nitems; k++) {
        const menu_entrada_t *e = &m->mdef[m->primero + k];
        const char *t = e->texto != NULL ? e->texto : "";
        int32_t y = arr + 1 + k * fy;
        BOOL sel = m->primero + k == m->seleccionada;
        int16_t tinta = sel ? m->colores[2] : m->colores[e->estado ? 1 : 0];
        // With two colours the ink alone cannot show the selection, so the row gets a filled band
        // and the ink is reversed.
        if (dos) {
            tinta = sel ? 0 : 7;
            if (sel) d_RellenaRectangulo(7, static_cast<int16_t>(izq + 1), static_cast<int16_t>(y),
                                         static_cast<int16_t>(der - izq - 1), fy);
        }
        int32_t largo = static_cast<int32_t>(strlen(t));
        if (e->estado == 0 && e->valor1 == 0) {
            int32_t medio = y + fy / 2;
            int16_t cl = dos ? 7 : m->colores[0];
            if (strcmp(t, "-") == 0) {
                linea(izq, medio, der, cl, dos);
            } else {
                // In a zone from 0 to 100, five letters of 8 pixels start at 30; the lines run
                // from 0 to 29 and from 71 to 100.
                int32_t x = izq + (der - izq - largo * fx) / 2;
                linea(izq, medio, x - 1, cl, dos);
                texto(x, y, t, tinta);
                linea(x + largo * fx + 1, medio, der, cl, dos);
            }
        } else {
            texto(izq + 1, y, t, tinta);
        }
    }
    // Inverting the selected row on a two-colour screen would make it look like an unselected one,
    // so that row is left as it is.
    if (m->realzada >= 0 && !(dos && m->primero + m->realzada == m->seleccionada)) {
        int32_t y = arr + 1 + m->realzada * fy;
        plat_rect_t banda = {izq + 1, y, der, y + fy};
        plat_dc_invierte_rect(dc, &banda);
    }
    treponer();
}
