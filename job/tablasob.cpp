// tablasob.cpp - the job's reinforcement tables against the installed ones.
#define MODULO_FUENTE "tablasob (ENTPIL2)"

#include "tablasob.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "obra.h"
#include "obramat.h"
#include "obramsg.h"
#include "tablas.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"

namespace {
// A title of the column-entry catalog for the length of one comparison.
class Titulo {
public:
    // Looks up the text by its token: 595 gives "#595#". The object holds that text until its
    // destructor gives it back.
    explicit Titulo(int n)
    {
        // Room enough for any int: two # signs, at most 11 characters of number and the closing
        // zero make 14.
        char token[16];
        snprintf(token, sizeof token, "#%d#", n);
        t_ = obramsg_texto(token);
    }
    ~Titulo()
    {
        if (t_ != NULL) msg_libera(t_);
    }
    // A copy would hold the same pointer, and the text would be released twice.
    Titulo(const Titulo &) = delete;
    Titulo &operator=(const Titulo &) = delete;
    // Valid only while the object lives. In Titulo(595).c() as an argument, the temporary lasts
    // until the whole call has returned, so the comparison can read the title but must not keep
    // the pointer.
    const char *c() const { return t_; }

private:
    char *t_;
};
}  // namespace

// Takes the series of one list in index order and hands the same cambios to every comparison. It
// never sets the flag itself, so the caller must give it a starting value. An empty list leaves it
// untouched.
void obra_compara_tablas_series(obra_t *obra, BOOL cim, BOOL *cambios)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(cambios);
    if (obra == NULL || cambios == NULL) return;
    lista_series_vigas_t *l = cim ? &obra->datosRes.VigasCimentacion : &obra->datosRes.VigasNormales;
    const int32_t norma = obra->normaHorm;
    for (uint16_t n = 0; n < l->numSeries; n++) {
        // The series' array of table pointers. Each comparison gets the address of one element, so
        // a replacement lands in the job itself.
        tabla_armado_t **t = l->serie[n].tabla;
        const serie_diametros_t *montaje = obra_diametros_montaje_vigas(obra, n, cim);
        const serie_diametros_t *estribos = obra_diametros_estr_vigas(obra, n, cim);
        const serie_diametros_t *neg = obra_diametros_neg_vigas(obra, n, cim);
        // Montage and stirrup-holder tables use the same two diameter series; the FALSO or CIERTO
        // after them tells the two apart.
        tabcomp_montaje(norma, &t[SV_TABLA_MONTAJE], montaje, estribos, FALSO, Titulo(595).c(), cim, cambios);
        tabcomp_montaje(norma, &t[SV_TABLA_PORTAESTRIBOS], montaje, estribos, CIERTO, Titulo(596).c(), cim, cambios);
        tabcomp_vigas_pos(norma, &t[SV_TABLA_INF], obra_diametros_pos_vigas(obra, n, cim), Titulo(599).c(), cim, cambios);
        // The four top tables share the diameters in neg. The two numbers select the variant: the
        // first is 1 with montage bars, the second 1 for straight bars and 0 for the patilla form.
        tabcomp_vigas_neg(norma, &t[SV_TABLA_SUP_MONT_RECTA], neg, 1, 1, Titulo(600).c(), cim, cambios);
        tabcomp_vigas_neg(norma, &t[SV_TABLA_SUP_SIN_MONT_RECTA], neg, 0, 1, Titulo(601).c(), cim, cambios);
        tabcomp_vigas_neg(norma, &t[SV_TABLA_SUP_MONT_PATILLA], neg, 1, 0, Titulo(602).c(), cim, cambios);
        tabcomp_vigas_neg(norma, &t[SV_TABLA_SUP_SIN_MONT_PATILLA], neg, 0, 0, Titulo(603).c(), cim, cambios);
        tabcomp_estribos_vigas(norma, &t[SV_TABLA_ESTRIBOS], estribos, Titulo(783).c(), cim, cambios);
        tabcomp_piel(norma, &t[SV_TABLA_PIEL], obra_diametros_alma_vigas(obra, n, cim), Titulo(1098).c(), cim, cambios);
    }
}

BOOL obra_compara_tablas(obra_t *obra)
{
    BOOL cambios = FALSO;
    // Only the presence of the variable counts; an empty value also makes the folder.
    if (getenv("DEBUGTABLAS") != NULL) vdir_crea_directorio_si_no_existe("\\tablas");
    tabcomp_inicia_comparaciones();   // each installed table loaded once
    datosRes_t *d = &obra->datosRes;
    const int32_t norma = obra->normaHorm;
    const serie_diametros_t *barras = obra_diametros_barras_pilares(obra);
    const serie_diametros_t *estr = obra_diametros_estr_pilares(obra);
    const uint16_t acero = obra->acero_barras_pilares.indice;
    const serie_diametros_t *inf = obra_diametros_inf_forjados(obra);
    const serie_diametros_t *sup = obra_diametros_barras_forjados(obra);

    tabcomp_pilares(norma, &d->tablaPil, barras, estr, NULL, &cambios);
    tabcomp_pantalla(norma, &d->tablaPantV, barras, 'V', acero, Titulo(871).c(), &cambios);
    // Horizontal bars take the stirrup diameters, yet the steel index is still that of the column
    // bars, as for the vertical ones.
    tabcomp_pantalla(norma, &d->tablaPantH, estr, 'H', acero, Titulo(870).c(), &cambios);
    tabcomp_losas(norma, &d->tablaLosasInf, obra_diametros_inf_losas(obra, FALSO), 'I', Titulo(586).c(), 0, &cambios);
    tabcomp_losas(norma, &d->tablaLosasSup, obra_diametros_sup_losas(obra, FALSO), 'S', Titulo(590).c(), 0, &cambios);
    // Foundation slabs reuse titles 586 and 590; the 1 after the title sets them apart from the
    // solid slabs, which pass 0.
    tabcomp_losas(norma, &d->tablaLosasCimInf, obra_diametros_inf_losas(obra, CIERTO), 'I', Titulo(586).c(), 1, &cambios);
    tabcomp_losas(norma, &d->tablaLosasCimSup, obra_diametros_sup_losas(obra, CIERTO), 'S', Titulo(590).c(), 1, &cambios);
    tabcomp_reti(norma, &d->tablaRetiInf, inf, 'I', 1, Titulo(592).c(), &cambios);
    tabcomp_reti(norma, &d->tablaRetiSup, sup, 'S', 1, Titulo(593).c(), &cambios);
    tabcomp_unisup(norma, &d->tablaUniSup, sup, 'S', 0, Titulo(594).c(), &cambios);
    tabcomp_abacos(norma, &d->tablaAbacosInf, inf, 'I', Titulo(606).c(), &cambios);
    tabcomp_abacos(norma, &d->tablaAbacosSup, sup, 'S', Titulo(607).c(), &cambios);
    tabcomp_punzonamiento(norma, &d->tablaPunz, obra_diametros_punzonamiento(obra, FALSO), Titulo(1097).c(), 0, &cambios);
    tabcomp_punzonamiento(norma, &d->tablaPunzCim, obra_diametros_punzonamiento(obra, CIERTO), Titulo(1097).c(), 1,
                          &cambios);
    obra_compara_tablas_series(obra, FALSO, &cambios);
    obra_compara_tablas_series(obra, CIERTO, &cambios);
    // Closes the run begun by tabcomp_inicia_comparaciones, so it must stay after both beam lists.
    tabcomp_termina_comparaciones();
    return cambios;
}

tabla_armado_t **obra_tabla_de_tipo(obra_t *obra, int tipoTabla, uint16_t indSerieViga)
{
    ASERTO_PUNTERO(obra);
    return obra != NULL ? obra_tabla_de_tipo_res(&obra->datosRes, tipoTabla, indSerieViga) : NULL;
}

tabla_armado_t **obra_tabla_de_tipo_res(datosRes_t *d, int tipoTabla, uint16_t indSerieViga)
{
    ASERTO_PUNTERO(d);
    const tab_tipo_arm_t *k = tab_tipo_arm(tipoTabla);
    if (d == NULL || k == NULL) return NULL;
    // A value of zero or more marks a beam kind. This field is the table's position within a
    // series, whereas the parameter of the same name is the series number.
    if (k->indSerieViga >= 0) {
        // Parity picks the list: 15 % 2 is 1, the normal beams; 16 % 2 is 0, the foundation ones.
        const lista_series_vigas_t *l = tipoTabla % 2 ? &d->VigasNormales : &d->VigasCimentacion;
        ASERTO(indSerieViga < l->numSeries);
        if (indSerieViga >= l->numSeries || l->serie == NULL) return NULL;
        // Points into the series array, so the address holds only while that array stays in place.
        return &l->serie[indSerieViga].tabla[k->indSerieViga];
    }
    ASERTO(indSerieViga == USHRT_MAX);
    switch (tipoTabla) {
    case TABLA_ARM_PILARES:
    // Column bars and stirrups live in one table, so both kinds return the same slot and a
    // replacement through either affects both.
    case TABLA_ESTR_PILARES: return &d->tablaPil;
    case TABLA_ARM_RETI_INF: return &d->tablaRetiInf;
    case TABLA_ARM_RETI_SUP: return &d->tablaRetiSup;
    case TABLA_UNIDIRECCIONAL_SUP: return &d->tablaUniSup;
    case TABLA_ARM_ABACOS_SUP: return &d->tablaAbacosSup;
    case TABLA_ARM_ABACOS_INF: return &d->tablaAbacosInf;
    case TABLA_ARM_PANTALLAS_H: return &d->tablaPantH;
    case TABLA_ARM_PANTALLAS_V: return &d->tablaPantV;
    case TABLA_ARM_LOSAS_INF_NORMALES: return &d->tablaLosasInf;
    case TABLA_ARM_LOSAS_INF_CIMENTACION: return &d->tablaLosasCimInf;
    case TABLA_ARM_LOSAS_SUP_NORMALES: return &d->tablaLosasSup;
    case TABLA_ARM_LOSAS_SUP_CIMENTACION: return &d->tablaLosasCimSup;
    case TABLA_ARM_PUNZONAMIENTO_NORMALES: return &d->tablaPunz;
    // Takes every remaining kind that tab_tipo_arm knows. A new kind without its own case would
    // silently get the foundation punching table.
    default: return &d->tablaPunzCim;
    }
}
