// dgancl.cpp - the lap lengths dialog of a span record (dgancl.h).
#define MODULO_FUENTE "dgancl (ENTPIL2)"
#include "dgancl.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bucledlg.h"
#include "dgedpil.h"
#include "dlginfo.h"
#include "piezas.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"

namespace {

#define FILAS 3
#define POP_BAJO_CARA 0
#define POP_LONGITUD 1
// Matched with ==, so it must reach m_long unchanged: dgancl_normaliza returns it as it is and
// es_bajo_cara does not match it, so a row holding it is treated as a length row.
#define A_CALCULAR (-1.0)

// Not NULL only while the dialog runs, which is how a second run is refused. The record still
// belongs to the caller.
tramo_result_t *m_armado = NULL;
const serie_diametros_t *m_diametros = NULL;
double m_long[FILAS];         // current length of each row (corners, X faces, Y faces)
// Filled from the entry lengths, so it can hold -0.025, -1.0 or DBL_MAX; test it with positiva
// before using it.
double m_ultima[FILAS];       // last positive length of each row
// Copied before normalising, so that a cancel gives back the exact stored numbers.
double m_entrada[FILAS];      // the record's lengths on entry
int16_t m_habilitar = 0;
// Outlives a run: dgancl_dialogo_solapes does not clear it.
dlg_func_t m_observador = NULL;

// Row r's items: label 2 + 5r, bars 3 + 5r, kind 4 + 5r, length 5 + 5r,
// unit 6 + 5r.
int16_t id_de(int fila, int desp) { return (int16_t)(2 + 5 * fila + desp); }

bool es_bajo_cara(double l) { return std::fabs(l - DGANCL_BAJO_CARA) <= 0.0001; }
bool positiva(double l) { return l != DBL_MAX && l >= DGANCL_MINIMO; }

// The record's group shown in row fila (NULL for a row not used).
grupo_barras_t *grupo_de(int fila)
{
    // A circular record uses the middle row alone, matching index 1 in m_entrada and
    // escribe_longitudes.
    if (m_armado->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) return fila == 1 ? &m_armado->rc.barras : NULL;
    grupo_barras_t *g[FILAS] = {&m_armado->rr.esq, &m_armado->rr.caraX, &m_armado->rr.caraY};
    return g[fila]->numBarras > 0 ? g[fila] : NULL;
}

void texto_barras(const grupo_barras_t *g, char *t, size_t tam)
{
    // Without a diameter table, or a name in it, only the number of bars is written.
    const char *nombre = m_diametros != NULL ? dmater_nombre_diametro(m_diametros, g->indDiam) : NULL;
    snprintf(t, tam, "%d%s", (int)g->numBarras, nombre != NULL ? nombre : "");
}

void muestra_fila(qdlog dlg, int fila)
{
    qitem pop = dlg_GetItem(dlg, id_de(fila, 2)), edit = dlg_GetItem(dlg, id_de(fila, 3)),
          unidad = dlg_GetItem(dlg, id_de(fila, 4));
    const double l = m_long[fila];
    if (es_bajo_cara(l)) {
        pop_SetSeleccion(dlg, id_de(fila, 2), POP_BAJO_CARA);
        dlg_OcultaItem(dlg, edit);
        dlg_OcultaItem(dlg, unidad);
    } else {
        pop_SetSeleccion(dlg, id_de(fila, 2), POP_LONGITUD);
        char t[32] = "";
        // A stored value outside the range is shown as it is; the marker of a
        // lap still to compute shows nothing.
        if (l != A_CALCULAR) snprintf(t, sizeof t, "%.3f", l);
        dlg_SetTextoItem(dlg, edit, t);
        dlg_MuestraItem(dlg, edit);
        dlg_MuestraItem(dlg, unidad);
    }
    // Only the kind popup depends on m_habilitar; the length field stays as it was, so a length
    // can still be typed.
    dlg_HabilitaItem(pop, m_habilitar != 0 ? CIERTO : FALSO);
}

void cambia_clase(qdlog dlg, int fila)
{
    const int16_t sel = pop_GetSeleccion(dlg, id_de(fila, 2));
    ASERTO_TEXTO(sel == 0 || sel == 1, "resp == 0 || resp == 1");
    if (sel != POP_BAJO_CARA && sel != POP_LONGITUD) return;
    const bool bajo = es_bajo_cara(m_long[fila]);
    // Choosing the kind the row already has changes nothing; otherwise choosing "length" again
    // would replace the current value, or the -1.0 marker, with the remembered one.
    if ((sel == POP_BAJO_CARA) == bajo) return;
    if (sel == POP_LONGITUD) {
        // A row at 0.600 switched to below the face and back returns to 0.600; a row that entered
        // as -0.025 has no positive length to recall and starts at 0.025.
        m_long[fila] = positiva(m_ultima[fila]) ? m_ultima[fila] : DGANCL_MINIMO;
    } else {
        if (positiva(m_long[fila])) m_ultima[fila] = m_long[fila];
        m_long[fila] = DGANCL_BAJO_CARA;
    }
    muestra_fila(dlg, fila);
}

void lee_fila(qdlog dlg, int fila)
{
    qitem edit = dlg_GetItem(dlg, id_de(fila, 3));
    double v = 0.0;
    // Refused text leaves m_long alone, and the lines below then put the previous value back in
    // the field.
    if (dgancl_lee_longitud(dlg_GetTextoItem(edit), &v)) m_long[fila] = v;
    char t[32] = "";
    if (m_long[fila] != A_CALCULAR) snprintf(t, sizeof t, "%.3f", m_long[fila]);
    dlg_SetTextoItem(dlg, edit, t);
}

int16_t item(qdlog dlg, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    if (id < 2 || id > 16) return 1;
    // Reverses id_de: id 10 gives row (10 - 2) / 5 = 1 and offset 8 % 5 = 3, the length field of
    // the X faces.
    const int fila = (id - 2) / 5, desp = (id - 2) % 5;
    if (desp == 2) cambia_clase(dlg, fila);
    else if (desp == 3) lee_fila(dlg, fila);
    return 1;
}

int16_t evento(qdlog dlg, qevt evt)
{
    // An observer that returns 0 has that 0 passed on as the answer to the event.
    if (m_observador != NULL && m_observador(dlg, evt) == 0) return 0;
    return 1;
}

// Rows without bars hold DBL_MAX, which must not get into the record, so the face groups are
// written only when they have bars. The corners need no test because the dialog refuses a
// rectangular record without its four.
void escribe_longitudes(const double *l)
{
    if (m_armado->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        m_armado->rc.barras.solape = l[1];
        return;
    }
    m_armado->rr.esq.solape = l[0];
    if (m_armado->rr.caraX.numBarras > 0) m_armado->rr.caraX.solape = l[1];
    else ASERTO_TEXTO(l[1] == DBL_MAX, "long2 == DBL_MAX");
    if (m_armado->rr.caraY.numBarras > 0) m_armado->rr.caraY.solape = l[2];
    else ASERTO_TEXTO(l[2] == DBL_MAX, "long3 == DBL_MAX");
}

int16_t fin(qdlog, int16_t resultado)
{
    if (resultado <= 0) return 1;
    // Written before the check, which reads the laps from the record itself. When the check
    // refuses, the record keeps these values until the next accept or until a cancel restores
    // m_entrada.
    escribe_longitudes(m_long);
    if (m_armado->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) return 1;
    static const int pares[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    static const int rotulos[FILAS] = {855, 856, 857};
    for (const auto &p : pares) {
        const grupo_barras_t *a = grupo_de(p[0]), *b = grupo_de(p[1]);
        // Groups of the same diameter must share one lap, compared exactly: corners at 0.600 and X
        // faces at 0.650 with equal indDiam give the warning and 0. Different diameters may
        // differ.
        if (a == NULL || b == NULL || a->indDiam != b->indDiam || a->solape == b->solape) continue;
        char r1[64], r2[64];
        snprintf(r1, sizeof r1, "%s", msg_texto(DGEDPIL_RECURSOS, rotulos[p[0]]));
        snprintf(r2, sizeof r2, "%s", msg_texto(DGEDPIL_RECURSOS, rotulos[p[1]]));
        char aviso[512];
        snprintf(aviso, sizeof aviso, msg_texto(DGEDPIL_RECURSOS, 1631), r1, a->solape, r2, b->solape);
        di_DlogInfo("%s", aviso);
        return 0;
    }
    return 1;
}

}  // namespace

void dgancl_pon_observador(dlg_func_t func) { m_observador = func; }

BOOL dgancl_lee_longitud(const char *texto, double *valor)
{
    if (texto == NULL || valor == NULL) return FALSO;
    char *resto = NULL;
    errno = 0;
    const double v = strtod(texto, &resto);
    // Refuses text with no number, a range error from strtod, and the words "inf" and "nan", which
    // strtod accepts.
    if (resto == texto || errno != 0 || !std::isfinite(v)) return FALSO;
    while (*resto == ' ') resto++;
    // Trailing blanks are allowed but nothing else: "0.60 " is taken, "0.60m" is not.
    if (*resto != '\0') return FALSO;
    if (v < DGANCL_MINIMO || v > DGANCL_MAXIMO) return FALSO;
    *valor = v;
    return CIERTO;
}

double dgancl_normaliza(double l)
{
    // Must come first: the -1.0 marker would otherwise fall into the next test and turn into a bar
    // stopped below the face.
    if (l == DBL_MAX || l < DGANCL_BAJO_CARA - 0.00001) return l;
    // Values from about -0.02501 up to -0.02 become exactly -0.025, so that rows below the face
    // compare equal in fin. From -0.02 up to 0.025, zero included, the result is 0.025.
    if (l < -0.02) return DGANCL_BAJO_CARA;
    if (l < DGANCL_MINIMO) return DGANCL_MINIMO;
    return l;
}

int16_t dgancl_dialogo_solapes(const serie_diametros_t *diametros, tramo_result_t *armado, int16_t habilitar)
{
    ASERTO_TEXTO(m_armado == NULL, "m_armado == NULL");
    ASERTO_PUNTERO(armado);
    if (m_armado != NULL || armado == NULL) return 0;
    if (armado->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        ASERTO_TEXTO(armado->rr.esq.numBarras == 4, "armado->rr.esq.numBarras == 4");
        if (armado->rr.esq.numBarras != 4) return 0;
        m_entrada[0] = armado->rr.esq.solape;
        m_entrada[1] = armado->rr.caraX.numBarras > 0 ? armado->rr.caraX.solape : DBL_MAX;
        m_entrada[2] = armado->rr.caraY.numBarras > 0 ? armado->rr.caraY.solape : DBL_MAX;
    } else if (armado->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        ASERTO_TEXTO(armado->rc.barras.numBarras > 0, "armado->rc.barras.numBarras > 0");
        if (armado->rc.barras.numBarras == 0) return 0;
        m_entrada[0] = m_entrada[2] = DBL_MAX;
        m_entrada[1] = armado->rc.barras.solape;
    } else {
        ERROR_INTERNO();
        return 0;
    }
    qdlog dlg = res_LeeDialogo(DGEDPIL_RECURSOS, DGANCL_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 0;
    // The module state is set only once the dialog has loaded; the earlier returns leave m_armado
    // NULL and so do not block the next run.
    m_armado = armado;
    m_diametros = diametros;
    m_habilitar = habilitar;
    for (int f = 0; f < FILAS; f++) {
        m_ultima[f] = m_entrada[f];
        m_long[f] = dgancl_normaliza(m_entrada[f]);
    }
    // Each item gets the same handler, which sorts out by id the ones it serves.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
    for (int f = 0; f < FILAS; f++) {
        const grupo_barras_t *g = grupo_de(f);
        if (g == NULL) {
            for (int d = 0; d < 5; d++) dlg_OcultaItem(dlg, dlg_GetItem(dlg, id_de(f, d)));
            continue;
        }
        char t[64];
        texto_barras(g, t, sizeof t);
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id_de(f, 1)), t);
        muestra_fila(dlg, f);
    }
    dlg_SetFuncDlog(dlg, evento);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, fin);
    // Needed even though the handlers edit only m_long, since a refused accept has already written
    // to the record in fin.
    if (r <= 0) escribe_longitudes(m_entrada);
    dlg_LiberaDlog(dlg);
    m_armado = NULL;
    m_diametros = NULL;
    return r > 0 ? 1 : 0;
}
