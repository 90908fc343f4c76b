// tabla2.cpp - one table of a composition.
#define MODULO_FUENTE "tabla2 (COMPOSICION)"

#include "tabla2.h"

#include <string>
#include <vector>

#include "veassert.h"
#include "velkstr.h"

// Keeps one table record: its measures, two heap-held piece lists and two optional name strings.
// Once a record exists, its strings change through pon_cadena, which frees the old value first,
// and its lists are replaced whole. The height functions add up the pieces that a drawing's table
// data selects by index. Writer and reader share one layout, a line of numbers followed by the
// names, so a change to one needs the same change in the other. Reading fills local values and
// touches the table only after everything has been read.
static void pon_cadena(char **destino, const char *valor)
{
    if (*destino != NULL) cad_libera(*destino);
    *destino = valor != NULL ? cad_duplica(valor) : NULL;
}

// Deep copy, so both tables can be freed independently. An array that is NULL in the source stays
// as multifpl_crea left it; m itself must not be NULL.
static multifpl_t *copia_piezas(const multifpl_t *m)
{
    multifpl_t *c = multifpl_crea();
    if (m->alturas != NULL) c->alturas = arr_Copiar(m->alturas);
    if (m->NomFicherosFpl != NULL) c->NomFicherosFpl = arr_Copiar(m->NomFicherosFpl);
    return c;
}

// ---------------------------------------------------------------- records

tabla2_t *tabla2_crea(void)
{
    tabla2_t *t = new tabla2_t;
    t->anchura = t->medida_auxiliar = t->altura_separador = t->altura_cierre = 0.0;
    t->cabecera = multifpl_crea();
    t->pie = multifpl_crea();
    t->fichero_separador = t->fichero_cierre = NULL;
    return t;
}

void tabla2_libera(tabla2_t **tabla)
{
    ASERTO_TEXTO(tabla != NULL, "tabla2");
    if (tabla == NULL || *tabla == NULL) return;
    tabla2_t *t = *tabla;
    multifpl_destruye(&t->cabecera);
    multifpl_destruye(&t->pie);
    pon_cadena(&t->fichero_separador, NULL);
    pon_cadena(&t->fichero_cierre, NULL);
    delete t;
    *tabla = NULL;
}

void tabla2_copia(tabla2_t *destino, const tabla2_t *origen)
{
    // Copying a table onto itself has to stop here: the destination's lists are destroyed below
    // before the source's are duplicated, and here they would be the same lists.
    if (destino == NULL || origen == NULL || destino == origen) return;
    destino->anchura = origen->anchura;
    destino->medida_auxiliar = origen->medida_auxiliar;
    destino->altura_separador = origen->altura_separador;
    destino->altura_cierre = origen->altura_cierre;
    multifpl_destruye(&destino->cabecera);
    multifpl_destruye(&destino->pie);
    destino->cabecera = copia_piezas(origen->cabecera);
    destino->pie = copia_piezas(origen->pie);
    pon_cadena(&destino->fichero_separador, origen->fichero_separador);
    pon_cadena(&destino->fichero_cierre, origen->fichero_cierre);
}

BOOL tabla2_iguales(const tabla2_t *t1, const tabla2_t *t2)
{
    return (BOOL)(t1->anchura == t2->anchura && t1->medida_auxiliar == t2->medida_auxiliar &&
                  t1->altura_separador == t2->altura_separador && t1->altura_cierre == t2->altura_cierre &&
                  multifpl_iguales(t1->cabecera, t2->cabecera) && multifpl_iguales(t1->pie, t2->pie));
}

// ---------------------------------------------------------------- heights

static double suma_piezas(const multifpl_t *m, const array_t *indices)
{
    double s = 0.0;
    const uint32_t n = m->alturas != NULL ? arr_GetNumElementos(m->alturas) : 0;
    // An index that appears twice counts twice, and NULL indices give 0. With heights {1.0, 0.5}
    // and indices {0, 1, 1, 7} the sum is 1.0 + 0.5 + 0.5 = 2.0.
    for (uint32_t k = 0; indices != NULL && k < arr_GetNumElementos(indices); k++) {
        const uint32_t i = arr_GetULong(indices, k);
        if (i < n) s += arr_GetDouble(m->alturas, i);
    }
    return s;
}

double tabla2_altura_cabecera(const tabla2_t *tabla, const datotabl_t *datos)
{
    return suma_piezas(tabla->cabecera, datos->indices_cabecera);
}

double tabla2_altura_pie(const tabla2_t *tabla, const datotabl_t *datos)
{
    return suma_piezas(tabla->pie, datos->indices_pie);
}

double tabla2_altura(const tabla2_t *tabla, const datotabl_t *datos, BOOL con_pie)
{
    if (datos->num_filas_tabla == 0) return 0.0;   // no rows, no block
    // With rows 3.0, head 1.0, foot 0.5 and closing piece 0.2 the block is 4.5 high with foot and
    // 4.2 without. The separator is not included here.
    return datos->altura_filas + tabla2_altura_cabecera(tabla, datos) +
           (con_pie ? tabla2_altura_pie(tabla, datos) : tabla->altura_cierre);
}

// ---------------------------------------------------------------- text form

void tabla2_graba(const tabla2_t *tabla, FILE *f)
{
    ctxt_graba_double(f, tabla->anchura);
    multifpl_graba(tabla->cabecera, f, CIERTO);
    ctxt_graba_double(f, tabla->medida_auxiliar);
    ctxt_graba_double(f, tabla->altura_separador);
    multifpl_graba(tabla->pie, f, CIERTO);
    ctxt_graba_double(f, tabla->altura_cierre);
    ctxt_fin_linea(f);
    // The second pass over the pieces writes their names; the passes with CIERTO above put the
    // heights on the first line. A missing name is written as an empty one, which tabla2_lee turns
    // back into NULL.
    multifpl_graba(tabla->cabecera, f, FALSO);
    ctxt_graba_nombre(f, tabla->fichero_separador != NULL ? tabla->fichero_separador : "");
    ctxt_graba_nombre(f, tabla->fichero_cierre != NULL ? tabla->fichero_cierre : "");
    multifpl_graba(tabla->pie, f, FALSO);
}

// The heights of a piece list from the values of the first line, from *k on.
static BOOL lee_alturas(ctxt_t *t, const std::vector<std::string> &v, size_t *k, multifpl_t *m)
{
    if (*k >= v.size()) return ctxt_falla(t, "faltan valores en la línea");
    long long n;
    if (!ctxt_a_long(t, v[(*k)++], 0, UINT32_MAX, &n)) return FALSO;
    if (n == 0) return ctxt_falla(t, "lista de piezas vacía");
    // Checked before the vector is sized, so a damaged count cannot ask for a huge allocation. The
    // subtraction cannot wrap, because *k is at most v.size() here.
    if ((uint64_t)n > v.size() - *k) return ctxt_falla(t, "faltan alturas en la línea");
    std::vector<double> h((size_t)n);
    for (size_t i = 0; i < (size_t)n; i++)
        if (!ctxt_a_double(t, v[(*k)++], &h[i])) return FALSO;
    m->alturas = arr_Crear(0, elem_DOUBLE, 0);
    for (double x : h) arr_AnyadirDouble(m->alturas, x);
    return CIERTO;
}

BOOL tabla2_lee(tabla2_t *tabla, ctxt_t *t)
{
    std::vector<std::string> v;
    if (!ctxt_lee_valores(t, &v, 1)) return FALSO;
    // k walks the first line. For the values 15 1 0.8 0 0.2 1 0.5 0.1 the width is 15, the head
    // has one piece of 0.8, the two measures are 0 and 0.2, the foot has one piece of 0.5 and the
    // closing height is 0.1.
    size_t k = 0;
    double anchura = 0, medida = 0, separador = 0, cierre = 0;
    multifpl_t *cabecera = multifpl_crea(), *pie = multifpl_crea();
    std::string fsep, fcie;
    BOOL ok = ctxt_a_double(t, v[k++], &anchura) && lee_alturas(t, v, &k, cabecera);
    if (ok && k + 2 > v.size()) ok = ctxt_falla(t, "faltan valores en la línea");
    ok = ok && ctxt_a_double(t, v[k], &medida) && ctxt_a_double(t, v[k + 1], &separador);
    // Advances even after a failure; that does no harm, as nothing below indexes v unless ok still
    // holds.
    k += 2;
    ok = ok && lee_alturas(t, v, &k, pie);
    if (ok && k >= v.size()) ok = ctxt_falla(t, "faltan valores en la línea");
    ok = ok && ctxt_a_double(t, v[k], &cierre);
    // the names: head pieces, the separator and the closing piece, the foot pieces
    ok = ok && ctxt_quedan_lineas(t, (uint64_t)arr_GetNumElementos(cabecera->alturas) + 2 +
                                         arr_GetNumElementos(pie->alturas));
    ok = ok && multifpl_lee(cabecera, t, FALSO) && ctxt_lee_nombre(t, &fsep) && ctxt_lee_nombre(t, &fcie) &&
         multifpl_lee(pie, t, FALSO);
    if (!ok) {
        multifpl_destruye(&cabecera);
        multifpl_destruye(&pie);
        return FALSO;
    }
    // Nothing can fail from here on, so the old lists are released and the new ones handed to the
    // table, which now owns them.
    tabla->anchura = anchura;
    tabla->medida_auxiliar = medida;
    tabla->altura_separador = separador;
    tabla->altura_cierre = cierre;
    multifpl_destruye(&tabla->cabecera);
    multifpl_destruye(&tabla->pie);
    tabla->cabecera = cabecera;
    tabla->pie = pie;
    pon_cadena(&tabla->fichero_separador, fsep.empty() ? NULL : fsep.c_str());
    pon_cadena(&tabla->fichero_cierre, fcie.empty() ? NULL : fcie.c_str());
    return CIERTO;
}
