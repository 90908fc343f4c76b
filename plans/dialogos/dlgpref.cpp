// dlgpref.cpp - the bar label preferences dialog (see dlgpref.h).
#define MODULO_FUENTE "dlgpref (ENTORNO)"
#include "dlgpref.h"

#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "bucledlg.h"
#include "datmater.h"
#include "dlginfo.h"
#include "opcdib.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"

namespace {

// The state of the one dialog that can run. o is a working copy of the stored preferences: the
// callbacks change it and it is written back only on acceptance, so a cancel simply drops it.
struct estado_t {
    qdlog dlg = nullptr;
    opcdib_t o = {};
    std::string diametro;
};
estado_t *s = nullptr;

qitem item(int16_t id) { return dlg_GetItem(s->dlg, id); }

// The name of the middle diameter of the default steel's bar series.
std::string diametro_medio(void)
{
    if (DatMater.serie == nullptr || DatMater.numSeries == 0) return "";
    uint16_t k = 0;
    // The default steel's series is taken only when both indexes lie inside their tables;
    // otherwise k stays 0 and the first series is used.
    if (DatMater.acero != nullptr && DatMater.aceroDefecto < DatMater.numAceros &&
        DatMater.acero[DatMater.aceroDefecto].serie < DatMater.numSeries)
        k = DatMater.acero[DatMater.aceroDefecto].serie;
    const serie_diametros_t &sr = DatMater.serie[k];
    if (sr.diam == nullptr || sr.numDiams == 0) return "";
    // With an even count this is the upper of the two middle ones: 4 diameters give index 2, and
    // so do 5.
    const char *n = sr.diam[sr.numDiams / 2].nombre;
    return n != nullptr ? n : "";
}

// The sample of one order: a label with a length and one with a spacing.
std::string ejemplo(int32_t orden)
{
    // The order is changed in a copy, because both samples are built whatever order the user has
    // chosen.
    opcdib_t o = s->o;
    o.orden = orden;
    char a[100], b[100];
    const char *d = s->diametro.c_str();
    opcdib_rotulo(a, sizeof a, &o, USHRT_MAX, 3, d, 17, CIERTO, 2.5, DBL_MAX, 0, 2, DBL_MAX, 0, 2);
    opcdib_rotulo(b, sizeof b, &o, USHRT_MAX, 3, d, 17, CIERTO, DBL_MAX, DBL_MAX, 0, 2, 0.25, 0, 2);
    return std::string(a) + " " + b;
}

void muestra_ejemplos(void)
{
    dlg_SetTextoItem(s->dlg, item(DLGPREF_NUMERO_PRIMERO), ejemplo(0).c_str());
    dlg_SetTextoItem(s->dlg, item(DLGPREF_POSICION_PRIMERO), ejemplo(1).c_str());
}

char *texto_de(int16_t id)
{
    switch (id) {
    case DLGPREF_PREFIJO_POSICION: return s->o.prefijo_posicion;
    case DLGPREF_SUFIJO_POSICION: return s->o.sufijo_posicion;
    case DLGPREF_PREFIJO_LONGITUD: return s->o.prefijo_longitud;
    case DLGPREF_SUFIJO_LONGITUD: return s->o.sufijo_longitud;
    case DLGPREF_PREFIJO_SEPARACION: return s->o.prefijo_separacion;
    default: return nullptr;
    }
}

void lee_texto(qitem it, char *campo)
{
    // A text of blanks alone becomes empty and is stored so; fin is the one that refuses empty
    // prefixes. The item is rewritten from the field afterwards, so a shortened or refused text is
    // seen at once.
    const char *t = dlg_GetTextoItem(it);
    std::string v = t != nullptr ? t : "";
    while (!v.empty() && v.back() == ' ') v.pop_back();
    if (v.find_first_of("[]") == std::string::npos) snprintf(campo, OPCDIB_TAM_TEXTO, "%s", v.c_str());
    dlg_SetTextoItem(s->dlg, it, campo);
    muestra_ejemplos();
}

// Returning 0 keeps the dialog open. A result other than 1 passes unchecked, so incomplete texts
// do not stand in the way of a cancel.
int16_t fin(qdlog, int16_t r)
{
    if (r != 1 || s == nullptr) return 1;
    if (s->o.prefijo_posicion[0] == '\0' || s->o.prefijo_longitud[0] == '\0' || s->o.prefijo_separacion[0] == '\0') {
        di_DlogErrorEntorno("#1689#", 0);
        return 0;
    }
    if (s->o.orden == 1 && s->o.sufijo_posicion[0] == '\0') {
        di_DlogErrorEntorno("#1690#", 0);
        return 0;
    }
    return 1;
}

}   // namespace

// Texts go through texto_de and lee_texto, the check and the radios are stored directly. The two
// size pop-ups are not followed here: dlgpref_opciones reads them once, after acceptance.
int16_t dlgpref_func_item(qdlog, qitem it, qevt)
{
    if (s == nullptr || it == nullptr) return 1;
    char *campo = texto_de(it->id);
    if (campo != nullptr) {
        lee_texto(it, campo);
        return 1;
    }
    switch (it->id) {
    case DLGPREF_PATILLAS: s->o.patillas = dlg_ItemMarcado(it) ? CIERTO : FALSO; return 0;
    case DLGPREF_NUMERO_PRIMERO: s->o.orden = 0; return 0;
    case DLGPREF_POSICION_PRIMERO: s->o.orden = 1; return 0;
    default: return 1;
    }
}

int16_t dlgpref_opciones(void)
{
    if (s != nullptr) return 0;   // one at a time
    s = new estado_t;
    opcdib_lee(&s->o);
    if (s->o.orden != 0 && s->o.orden != 1) s->o.orden = 0;
    s->diametro = diametro_medio();
    s->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DLGPREF_DIALOGO, -2);
    ASERTO_TEXTO(s->dlg != nullptr, "dlg != NULL");
    int16_t r = 0;
    if (s->dlg != nullptr) {
        qdlog q = s->dlg;
        for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, dlgpref_func_item);
        const char *d = s->diametro.c_str();
        di_TextoEnDlogEntorno(q, item(DLGPREF_TEXTO), "#717#", d, d, d, d);
        for (int16_t id : {DLGPREF_PREFIJO_POSICION, DLGPREF_SUFIJO_POSICION, DLGPREF_PREFIJO_LONGITUD,
                           DLGPREF_SUFIJO_LONGITUD, DLGPREF_PREFIJO_SEPARACION})
            dlg_SetTextoItem(q, item(id), texto_de(id));
        dlg_MarcaItem(item(DLGPREF_PATILLAS), s->o.patillas ? CIERTO : FALSO);
        // A stored size outside 0 to 4 shows entry 2, and accepting stores the entry shown: a
        // stored 7 becomes 2 even when the pop-up was not touched.
        pop_SetSeleccion(q, DLGPREF_TAMANYO1, (int16_t)(s->o.tam_rotulo1 >= 0 && s->o.tam_rotulo1 <= 4 ? s->o.tam_rotulo1 : 2));
        pop_SetSeleccion(q, DLGPREF_TAMANYO2, (int16_t)(s->o.tam_rotulo2 >= 0 && s->o.tam_rotulo2 <= 4 ? s->o.tam_rotulo2 : 2));
        dlg_MarcaRadioId(q, s->o.orden == 1 ? DLGPREF_POSICION_PRIMERO : DLGPREF_NUMERO_PRIMERO);
        muestra_ejemplos();
        r = dlg_EjecutaDlogFunc(q, fin) == 1 ? 1 : 0;
        if (r == 1) {
            const int16_t t1 = pop_GetSeleccion(q, DLGPREF_TAMANYO1), t2 = pop_GetSeleccion(q, DLGPREF_TAMANYO2);
            if (t1 >= 0) s->o.tam_rotulo1 = t1;
            if (t2 >= 0) s->o.tam_rotulo2 = t2;
            opcdib_graba(&s->o);
        }
        di_LiberaTextoDlog(item(DLGPREF_TEXTO));
        dlg_LiberaDlog(q);
    }
    delete s;
    // Back to NULL, or the test at the top would refuse the next opening.
    s = nullptr;
    return r;
}
