// liscpart.cpp - the modal participation listing (declared in liscpart.h).
// Columns: T, Lx and Mx with hypotheses in X, Ly and My with hypotheses in
// Y, Lgz when asked, then one column per dynamic hypothesis with its
// reduction R, acceleration A and displacement coefficient D in the mode.
#define MODULO_FUENTE "liscpart (COMBS)"
#include "liscpart.h"

#include <string>
#include <vector>

#include "convers.h"
#include "dlgscrol.h"
#include "lsttrab.h"
#include "sismocal.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"
#include "velkmsg.h"

// Writes the modal participation listing: a table with one row per mode, a legend, and a table of
// total mass ratios. liscpart_listado creates the work file, has liscpart_escribe fill it, closes
// it, shows it and deletes it. The directions that have hypotheses decide which columns, legend
// entries and totals appear, so the three parts must follow the same x, y and conGiro conditions.
// Texts come from the catalog through texto and figures are rounded by numero.
#define CATALOGO_COMBS "/usr/VELK/BRALDEN/COMBS"

static std::string texto(int n)
{
    char clave[16];
    snprintf(clave, sizeof clave, "#%d#", n);
    char *t = msg_expande_catalogo(CATALOGO_COMBS, clave);
    // The text is copied so that the catalog's string can be released here; a missing text becomes
    // an empty string.
    std::string r = t != NULL ? t : "";
    msg_libera(t);
    return r;
}

static std::string numero(double valor, double prec)
{
    char b[64];
    // %g drops trailing zeros and keeps six significant digits, so 12.50 is written as "12.5".
    snprintf(b, sizeof b, "%g", prec_redondea(valor, prec));
    return b;
}

// The values index nombres in liscpart_escribe, so both must keep the same order.
enum { COL_T, COL_LX, COL_LY, COL_LGZ, COL_MX, COL_MY };

void liscpart_escribe(listado_t *l, const coefParticipacion_t *cp, const datsismo_t *sismo, BOOL conGiro)
{
    ASERTO_PUNTERO(cp);
    ASERTO_PUNTERO(sismo);
    if (l == NULL || cp == NULL || sismo == NULL) return;
    const BOOL x = sismocal_num_hip_x(sismo) != 0, y = sismocal_num_hip_y(sismo) != 0;
    ASERTO(x || y);
    if (!x && !y) return;
    // Column 0 of the table holds the mode name, so entry c goes to column c + 1. With hypotheses
    // in X alone and no conGiro the list is T, Lx, Mx: fijas is 3 and the dynamic hypotheses start
    // at column 4.
    std::vector<int> columnas = {COL_T};
    if (x) columnas.push_back(COL_LX);
    if (y) columnas.push_back(COL_LY);
    if (conGiro) columnas.push_back(COL_LGZ);
    if (x) columnas.push_back(COL_MX);
    if (y) columnas.push_back(COL_MY);
    const char *const nombres[6] = {"T", "Lx", "Ly", "Lgz", "Mx", "My"};
    const uint16_t D = sismocal_NumHipRealDinam(sismo), M = sismocal_num_modos(sismo);
    const uint16_t fijas = (uint16_t)columnas.size();

    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
    for (uint16_t c = 0; c < fijas; c++) vlist_celda_texto(l, VELKLIST_CENTRO, 0, c + 1, 0, nombres[columnas[c]]);
    // Each direction has its own numbering: hypotheses in X, Y, X are headed X(1), Y(1), X(2).
    int enX = 0, enY = 0;
    for (uint16_t k = 0; k < D; k++) {
        const BOOL dirX = sismocal_direccion_hip_dinamica(sismo, k) == 0;
        vlist_celda_printf(l, VELKLIST_CENTRO, 0, fijas + 1 + k, 0, "%s %s(%d)", texto(4).c_str(), dirX ? "X" : "Y",
                           dirX ? ++enX : ++enY);
    }
    double sumaX = 0., sumaY = 0.;
    for (uint16_t m = 0; m < M; m++) {
        const coefpart_datos_modo_t *dm = &cp->datos_modo[m];
        const uint16_t fila = m + 1;
        vlist_celda_printf(l, VELKLIST_CENTRO, fila, 0, 0, "%s %d", texto(1).c_str(), m + 1);
        for (uint16_t c = 0; c < fijas; c++) {
            std::string v;
            switch (columnas[c]) {
            case COL_T: v = numero(dm->periodo, 0.001); break;
            case COL_LX: v = numero(dm->Lx, 0.0001); break;
            case COL_LY: v = numero(dm->Ly, 0.0001); break;
            case COL_LGZ: v = numero(dm->Lgz, 0.0001); break;
            // The ratio is a fraction: 0.853 is shown as "85.3 %". The sum takes the unrounded
            // fraction, so the total can differ slightly from the sum of the printed figures.
            case COL_MX: v = numero(dm->Mx * 100., 0.01) + " %"; sumaX += dm->Mx; break;
            case COL_MY: v = numero(dm->My * 100., 0.01) + " %"; sumaY += dm->My; break;
            default: ERROR_INTERNO(); break;
            }
            vlist_celda_texto(l, VELKLIST_CENTRO, fila, c + 1, 0, v.c_str());
        }
        for (uint16_t k = 0; k < D; k++) {
            // cp->hip must hold an entry for each of the D dynamic hypotheses, with M modes in
            // each.
            const coefpart_modo_t *h = &cp->hip[k].modo[m];
            const uint16_t col = fijas + 1 + k;
            vlist_celda_printf(l, VELKLIST_CENTRO, fila, col, 0, "R = %s", numero(h->redDuct, 0.01).c_str());
            // The conversion and the unit text must use the same unit code, or the figure and its
            // unit would disagree.
            vlist_celda_printf(l, VELKLIST_CENTRO, fila, col, 1, "A = %s %s",
                               numero(conv_convierte(1, 34, h->aceleracionModo), 0.001).c_str(),
                               conv_texto_unidad(34));
            vlist_celda_printf(l, VELKLIST_CENTRO, fila, col, 2, "D = %s %s",
                               numero(conv_convierte(1, 19, h->coefModo), 0.00001).c_str(), conv_texto_unidad(19));
        }
    }
    vlist_termina_tabla(l);

    std::string factores, masas;
    if (x) factores = "Lx";
    if (y) factores += factores.empty() ? "Ly" : ", Ly";
    // The leading comma needs no test: x or y holds here, so factores already has a name.
    if (conGiro) factores += ", Lgz";
    if (x) masas = "Mx";
    if (y) masas += masas.empty() ? "My" : ", My";
    vlist_inicia_bloque(l);
    vlist_printf(l, "T = %s", texto(2).c_str());
    vlist_printf(l, "%s = %s", factores.c_str(), texto(8).c_str());
    vlist_printf(l, "%s = %s", masas.c_str(), texto(9).c_str());
    vlist_printf(l, "R = %s", texto(5).c_str());
    vlist_printf(l, "A = %s", texto(6).c_str());
    vlist_printf(l, "D = %s", texto(7).c_str());
    vlist_termina_bloque(l);

    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 0, 0, texto(10).c_str());
    // fila advances just for the directions present, so Y takes row 1 when there is no X.
    uint16_t fila = 1;
    if (x) {
        vlist_celda_printf(l, VELKLIST_CENTRO, fila, 0, 0, "%s X", texto(11).c_str());
        vlist_celda_printf(l, VELKLIST_CENTRO, fila++, 1, 0, "%s %%", numero(sumaX * 100., 0.01).c_str());
    }
    if (y) {
        vlist_celda_printf(l, VELKLIST_CENTRO, fila, 0, 0, "%s Y", texto(11).c_str());
        vlist_celda_printf(l, VELKLIST_CENTRO, fila++, 1, 0, "%s %%", numero(sumaY * 100., 0.01).c_str());
    }
    vlist_termina_tabla(l);
}

void liscpart_listado(const coefParticipacion_t *cp, const datsismo_t *sismo, BOOL conGiro, const char *cabecera1,
                      const char *cabecera2, const char *extra)
{
    ASERTO_PUNTERO(cp);
    ASERTO_PUNTERO(sismo);
    if (cp == NULL || sismo == NULL) return;
    char *fichero = lsttrab_crea(NULL, LISCPART_PREFIJO);
    listado_t *l = fichero != NULL ? vlist_abre_listado(fichero, 2) : NULL;
    if (l == NULL) {
        cad_libera(fichero);
        return;
    }
    const std::string titulo = texto(0);
    vlist_cabecera(l, titulo.c_str(), NULL, cabecera1, cabecera2, FALSO);
    liscpart_escribe(l, cp, sismo, conGiro);
    // The listing is closed before the box opens the file by name, so that what was written is
    // complete, and the file is deleted after the box returns.
    vlist_cierra_listado(l);
    di_DlogEditScroll(titulo.c_str(), NULL, fichero, extra);
    vdir_borra_fichero_avisa(fichero);
    cad_libera(fichero);
}
