// pretobra.cpp - the prestressed beam families of the job.
#define MODULO_FUENTE "pretobra (ENTPIL2)"

#include "pretobra.h"

#include "datmater.h"
#include "defmath.h"
#include "obramsg.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Answers queries about the prestressed families held in the job's beam options, without changing
// them. Every query reaches them through this function, which gives NULL when there is no job or
// no options, and then picks families and types by their number from 1. When a lookup fails, the
// numeric queries leave the caller's variables as they were, while the two name lists return 0 and
// NULL. Callers should therefore set their variables beforehand, as pretobra_ancho_equivalente
// does.
static const pretensadas_t *pretensadas(const obra_t *obra)
{
    ASERTO_TEXTO(obra != NULL, "(obra) != NULL");
    return obra != NULL && obra->datosRes.opcVigas != NULL ? &obra->datosRes.opcVigas->pretensadas : NULL;
}

uint16_t pretobra_num_familias(const obra_t *obra)
{
    const pretensadas_t *p = pretensadas(obra);
    return p != NULL ? p->num_familias : 0;
}

// The result points into the job's options and lasts only as long as they do.
const familia_pretensada_t *pretobra_familia(uint16_t nFamilia, const obra_t *obra)
{
    // Two steps because a local called pretensadas hides the function of that name from its own
    // initialiser onwards.
    const pretensadas_t *pretensadas_ = pretensadas(obra);
    const pretensadas_t *pretensadas = pretensadas_;
    if (pretensadas == NULL) return NULL;
    ASERTO_TEXTO(nFamilia > 0 && nFamilia <= pretensadas->num_familias, "nFamilia > 0 && nFamilia <= pretensadas->num_familias");
    // With 3 families, 1 to 3 pass and become indices 0 to 2; 0 must be refused, or the index
    // would fall before the array.
    if (nFamilia == 0 || nFamilia > pretensadas->num_familias) return NULL;
    return &pretensadas->familia[nFamilia - 1];
}

// familia must not be NULL; callers test it first.
static const tipo_pretensada_t *tipo_de(const familia_pretensada_t *familia, uint16_t nTipo)
{
    ASERTO_TEXTO(nTipo > 0 && nTipo <= familia->num_tipos, "nTipo > 0 && nTipo <= familia->num_tipos");
    if (nTipo == 0 || nTipo > familia->num_tipos) return NULL;
    return &familia->tipo[nTipo - 1];
}

// 0.125 m gives 125. The 16-bit result holds at most 65535 mm.
static uint16_t mm(double m) { return (uint16_t)redondea_int(m * 1000.0); }

uint16_t pretobra_dimensiones_familia(uint16_t n, uint16_t *alma, uint16_t *tacon, uint16_t *descuelgue, uint16_t *sep,
                                      const obra_t *obra)
{
    const familia_pretensada_t *f = pretobra_familia(n, obra);
    // A return of 0 means either no such family or a family without types; only in the second case
    // are the dimensions filled in.
    if (f == NULL) return 0;
    if (alma != NULL) *alma = mm(f->alma);
    if (tacon != NULL) *tacon = mm(f->canto_tacon);
    if (descuelgue != NULL) *descuelgue = mm(f->descuelgue);
    if (sep != NULL) *sep = mm(f->sep_bovedillas);
    return f->num_tipos;
}

void pretobra_hormigon_familia(uint16_t n, double *fck, double *gamma_c, double *Ec, const obra_t *obra)
{
    const familia_pretensada_t *f = pretobra_familia(n, obra);
    if (f == NULL) return;
    // indHorm counts from 0, unlike family and type numbers, so numHorms itself is already out of
    // range.
    ASERTO(f->indHorm < DatMater.numHorms);
    if (f->indHorm >= DatMater.numHorms) return;
    if (fck != NULL) *fck = DatMater.hormigon[f->indHorm].fck;
    if (gamma_c != NULL) *gamma_c = DatMater.hormigon[f->indHorm].gamma_c;
    if (Ec != NULL) *Ec = DatMater.hormigon[f->indHorm].Ec;
}

void pretobra_datos_tipo(uint16_t n, uint16_t t, double *area, double *fck, uint16_t *num_min, const obra_t *obra)
{
    const familia_pretensada_t *f = pretobra_familia(n, obra);
    if (f == NULL) return;
    const tipo_pretensada_t *tp = tipo_de(f, t);
    if (tp == NULL) return;
    if (area != NULL) *area = tp->area_activa_mm2;
    if (fck != NULL) *fck = tp->fck_destesar;
    if (num_min != NULL) *num_min = tp->num_min_bovedillas;
}

void pretobra_datos_estribos(double *fyd, uint16_t *indDiam, double *sep_cm, const obra_t *obra)
{
    const pretensadas_t *p = pretensadas(obra);
    if (p == NULL) return;
    if (fyd != NULL) *fyd = dmater_fyd(p->indAceroEstr) / 10.0;
    if (indDiam != NULL) *indDiam = p->indDiamMinEstr;
    // Stored in metres: 0.3 becomes 30 cm.
    if (sep_cm != NULL) *sep_cm = p->sep_max_estribos * 100.0;
}

void pretobra_nombres(uint16_t n, uint16_t t, char **familia, char **tipo, const obra_t *obra)
{
    const familia_pretensada_t *f = pretobra_familia(n, obra);
    if (f == NULL) return;
    if (familia != NULL) *familia = cad_duplica(f->nombre != NULL ? f->nombre : "");
    if (tipo == NULL) return;
    // Tested before tipo_de, whose range assertion these special numbers would otherwise normally
    // trip: 99 gives the message text, 98 is still looked up.
    if (t > 98) {
        char *texto = obramsg_texto("#310#");
        *tipo = cad_duplica(texto != NULL ? texto : "");
        // The message is released here and the caller gets a duplicate, so *tipo is freed in the
        // same way on every path.
        if (texto != NULL) msg_libera(texto);
        return;
    }
    const tipo_pretensada_t *tp = tipo_de(f, t);
    *tipo = cad_duplica(tp != NULL && tp->nombre != NULL ? tp->nombre : "");
}

// The caller frees the array but not the strings, which are the stored pointers themselves and may
// be NULL for a family without a name.
void pretobra_nombres_familias(const obra_t *obra, uint16_t *num, const char ***nombres)
{
    const pretensadas_t *p = pretensadas(obra);
    *num = p != NULL ? p->num_familias : 0;
    *nombres = NULL;
    if (*num == 0) return;
    *nombres = (const char **)mem_calloc(*num, sizeof(char *));
    for (uint16_t i = 0; i < *num; i++) (*nombres)[i] = p->familia[i].nombre;
}

void pretobra_nombres_tipos(const obra_t *obra, uint16_t n, uint16_t *num, const char ***nombres)
{
    const familia_pretensada_t *f = pretobra_familia(n, obra);
    *num = f != NULL ? f->num_tipos : 0;
    *nombres = NULL;
    // Also covers an unknown family, so f is not NULL in the loop below.
    if (*num == 0) return;
    *nombres = (const char **)mem_calloc(*num, sizeof(char *));
    for (uint16_t i = 0; i < *num; i++) (*nombres)[i] = f->tipo[i].nombre;
}

double pretobra_ancho_equivalente(uint16_t n, uint16_t k, double Eref, const obra_t *obra)
{
    // The zeros matter: with an unknown family nothing is filled in and the result is 0.
    uint16_t alma = 0, sep = 0;
    pretobra_dimensiones_familia(n, &alma, NULL, NULL, &sep, obra);
    double Ec = 0.0;
    pretobra_hormigon_familia(n, NULL, NULL, &Ec, obra);
    ASERTO(Eref != 0.0);
    if (Eref == 0.0) return 0.0;
    // The web is scaled by the ratio of Ec, times 10, to Eref, and k block spacings are added
    // unscaled, in mm. With alma 120, Ec 300, Eref 3000, k 2 and sep 600: 120 + 1200 = 1320. The
    // cast keeps the product of two 16-bit values out of int, which it could overflow.
    return alma * Ec * 10.0 / Eref + k * (double)sep;
}
