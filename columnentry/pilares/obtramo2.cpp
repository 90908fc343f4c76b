// obtramo2.cpp - a column walked span by span (see obtramo2.h).
#define MODULO_FUENTE "obtramo2 (PILARES)"

#include "obtramo2.h"

#include "obtramo.h"

#include <sys/stat.h>

#include <climits>
#include <cstring>
#include <mutex>
#include <vector>

#include "acciones.h"
#include "datcalc.h"
#include "datmater.h"
#include "descpiez.h"
#include "dimpilmt.h"
#include "obcmbtab.h"
#include "velkfrnt.h"
#include "piezas.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"

// ---------------------------------------------------------------- worst-case sets

static pesimos_t *crea_pesimos(void) { return (pesimos_t *)mem_calloc(1, sizeof(pesimos_t)); }

static void libera_pesimos(pesimos_t **p)
{
    // Takes the address of the caller's pointer so that it can be left NULL. Releasing the same
    // variable again, or one that was never filled, then does nothing. The contents have to go
    // before the structure that points to them.
    if (*p == NULL) return;
    pilpesim_libera(*p);
    mem_free(*p);
    *p = NULL;
}

// Positions the file at a stored byte offset when it lies inside the file.
// The size comes from the file itself, so that the stream's buffer is kept
// (a seek to the end throws it away, and the walk reads sets one after the
// other).
static BOOL posiciona(FILE *f, int32_t pos)
{
    struct stat st;
    int64_t tam = -1;
    // fstat gives the size without moving the stream. The seek to the end in the other branch does
    // move it, which does no harm because the position is set again before a successful return.
    if (f != NULL && fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode)) {
        tam = (int64_t)st.st_size;
    } else {   // not a plain file: measured by seeking
        lc_fseek(f, 0, SEEK_END);
        tam = lc_ftell(f);
    }
    // The offset comes from the job's data and may not match the file. In a file of 1000 bytes,
    // 1000 still passes and 1001 is refused; an offset at the very end is left for the read that
    // follows to judge.
    if (pos < 0 || pos > tam) {
        aviso_interno("El fichero de p\x82simos %s no llega a la posici\xA2n %ld", FALSO, vio_nombre_fichero(f, NULL),
                      (long)pos);
        return FALSO;
    }
    lc_fseek(f, pos, SEEK_SET);
    return CIERTO;
}

BOOL obtramo2_lee_pesimos(BOOL es_hormigon, FILE *fichero, pesimos_t *pesimos, const char *nombre, double z)
{
    ASERTO(es_hormigon);
    ASERTO(pesimos != NULL);
    if (pesimos == NULL) return FALSO;
    if (!pilpesim_lee(pesimos, fichero)) return FALSO;
    // An empty set is not treated as a failure: after a warning with the column's reference and
    // height it becomes one vertex with a tiny first value. A caller that gets CIERTO therefore
    // has at least one vertex. If the read itself fails, nothing is put in its place and releasing
    // the set stays with the caller.
    if (pesimos->vertices.numero == 0) {
        aviso_interno("#1530#", FALSO, nombre != NULL ? nombre : "", z);
        pilpesim_libera(pesimos);
        pesimos->vertices.numero = 1;
        pesimos->vertices.lista = (vertice_pesimo_t *)mem_calloc(1, sizeof(vertice_pesimo_t));
        pesimos->vertices.lista[0] = {0.00001, 1.0, 0.0, 0.0};
    }
    return CIERTO;
}

static BOOL es_de_hormigon(int tipo) { return tipo == DESCPIEZ_HORMIGON_RECTANGULAR || tipo == DESCPIEZ_HORMIGON_CIRCULAR; }

BOOL obtramo2_lee_pesimos_arranque(obra_t *obra, pilar_t *pilar, FILE *fEnv, pesimos_t **pesimos)
{
    ASERTO(pesimos != NULL);
    if (pesimos == NULL) return FALSO;
    *pesimos = NULL;
    const descpiez_t *pieza = pilar->numPlantas > 0 ? pilar->planta[0].pieza : NULL;
    ASERTO((pilar->planta[0].pieza) != NULL);
    // *pesimos is already NULL at this point, so on each early return the caller is left with
    // nothing to release.
    if (pieza == NULL) return FALSO;
    ASERTO_TEXTO(es_de_hormigon(descpiez_tipo(pieza)),
                 "pilar->planta[0].pieza->tipo == DESCPIEZ_HORMIGON_RECTANGULAR || "
                 "pilar->planta[0].pieza->tipo == DESCPIEZ_HORMIGON_CIRCULAR");
    ASERTO_PUNTERO(pilar->calc);
    if (!es_de_hormigon(descpiez_tipo(pieza)) || pilar->calc == NULL || fEnv == NULL) return FALSO;
    double z;
    // The height z serves only the warning that obtramo2_lee_pesimos gives for an empty set.
    obtramo_cota_inferior_pilar(obra, pilar, &z);
    *pesimos = crea_pesimos();
    // The file is placed first and read only if the offset lies inside it. When either step fails
    // the new set is released and *pesimos goes back to NULL; on success the caller owns it.
    if (!posiciona(fEnv, pilar->calc->posArranques) || !obtramo2_lee_pesimos(CIERTO, fEnv, *pesimos, pilar->ref, z)) {
        libera_pesimos(pesimos);
        return FALSO;
    }
    return CIERTO;
}

// ---------------------------------------------------------------- the data of a span

namespace {
// The steel tables of the design in progress (obtramo2_pon_coefs_acero).
CoefsComb *s_coefsConf = NULL;
CoefsComb *s_coefsLam = NULL;
}  // namespace

void obtramo2_pon_coefs_acero(CoefsComb *coefsConf, CoefsComb *coefsLam)
{
    // The tables are set or cleared as a pair, and combinaciones_acero relies on that by testing
    // only the first. Only the pointers are kept, so the tables must live until another call
    // replaces them or sets them to NULL.
    ASERTO((coefsConf == NULL) == (coefsLam == NULL));
    s_coefsConf = coefsConf;
    s_coefsLam = coefsLam;
}

BOOL obtramo2_asegura_coefs_comb(int tipoComb, CoefsComb *coefs)
{
    ASERTO_TEXTO(tipoComb == CMB_HORMIGON || tipoComb == CMB_ACERO_LAM || tipoComb == CMB_ACERO_CON,
                 "tipoComb == CMB_HORMIGON || tipoComb == CMB_ACERO_LAM || tipoComb == CMB_ACERO_CON");
    ASERTO_PUNTERO(coefs);
    if (coefs == NULL) return FALSO;
    // the tables of a design run are shared by its worker threads: one fills
    // a table, the others wait for it
    static std::mutex cerrojo;
    std::lock_guard<std::mutex> guarda(cerrojo);
    // numero == 0 stands for a table not yet built. The test has to be made with the lock held, or
    // two threads could both find it empty and fill it at once. If building yields nothing, the
    // count stays 0, the answer is FALSO and the next call tries again.
    if (coefs->numero == 0) obcmb_crea_coefs_comb(tipoComb, coefs);
    ASERTO_TEXTO(coefs->numero == 0 || coefs->coef != NULL, "coefsCombAcero->coef != NULL");
    return coefs->numero > 0 && coefs->coef != NULL ? CIERTO : FALSO;
}

combs_pilar_t *obtramo2_combs_pilar(const CoefsComb *coefs, FILE *fEsf, const datosCalc_t *datosCalc,
                                    const datsismo_t *datos, const calc_tramo_t *tramo)
{
    ASERTO_PUNTERO(coefs);
    ASERTO_PUNTERO(fEsf);
    ASERTO_PUNTERO(datosCalc);
    ASERTO_PUNTERO(tramo);
    if (coefs == NULL || fEsf == NULL || datosCalc == NULL || tramo == NULL) return NULL;
    ASERTO_TEXTO(coefs->numero > 0, "CoefsComb->numero > 0");
    ASERTO_TEXTO(tramo->numPuntosEsf > 0, "tramo->numPuntosEsf > 0");
    if (coefs->numero == 0 || tramo->numPuntosEsf == 0) return NULL;
    const uint16_t nh = obcmb_numHipFrontTotal(datosCalc);
    uint32_t c = 0;
    // A combination with dynamic hypotheses takes 6 rows and any other takes 1. With 10
    // combinations, 4 of them dynamic, c is 6 + 24 = 30 rows a point, and a span of 5 points needs
    // 150 rows.
    for (uint16_t j = 0; j < coefs->numero; j++) c += obcmb_comb_con_dinamicas(datosCalc, coefs, j) ? 6 : 1;
    const uint32_t total = c * tramo->numPuntosEsf;
    ASERTO(total <= USHRT_MAX);
    // numCombs has 16 bits, so a larger total is refused before anything is allocated and never
    // stored cut short.
    if (total > USHRT_MAX) return NULL;
    combs_pilar_t *r = (combs_pilar_t *)mem_calloc(1, sizeof(combs_pilar_t));
    r->numCombs = (uint16_t)total;
    r->numPuntos = tramo->numPuntosEsf;
    r->comb = (double (*)[6])mem_calloc(total, sizeof(double[6]));
    // Runs parallel to comb: entry k tells whether row k has wind or earthquake in it.
    r->hay_viento_o_sismo = (uint16_t *)mem_calloc(total, sizeof(uint16_t));
    std::vector<double> valores((size_t)nh * 6);
    BOOL bien = CIERTO;
    for (uint16_t i = 0; i < tramo->numPuntosEsf && bien; i++) {
        bien = fr_lee_valores_punto(nh, i, 6, tramo->numPuntosEsf, tramo->posEsfuerzos, valores.data(), fEsf);
        // Rows are grouped by point, so point i owns rows c * i to c * (i + 1) - 1. With c = 30,
        // point 2 has rows 60 to 89.
        uint32_t k = c * i;
        for (uint16_t j = 0; j < coefs->numero && bien; j++) {
            double e[6][6];
            BOOL marcas[6] = {};
            const uint16_t n = obcmb_esf6_combinacion(e, marcas, datosCalc, datos, coefs, j, valores.data());
            // The rows produced must fit in the point's own block. This is tested before copying,
            // since the block was sized from the separate count above and a disagreement would run
            // into the next point or past the end.
            bien = n > 0 && k + n <= c * (i + 1u);
            for (uint16_t m = 0; m < n && bien; m++, k++) {
                memcpy(r->comb[k], e[m], sizeof e[m]);
                r->hay_viento_o_sismo[k] = marcas[m] ? 1 : 0;
            }
        }
        if (bien) {
            ASERTO_TEXTO(k == c * (i + 1u), "i_real == combsReal");
            // Too few rows are an error as well: they would leave zeroed rows at the end of the
            // block that look like combinations without forces.
            bien = k == c * (i + 1u);
        }
    }
    // The result is all or nothing. A read that fails at a later point also discards the points
    // already done, and the caller gets NULL.
    if (!bien) {
        obtramo2_libera_combs_pilar(r);
        return NULL;
    }
    return r;
}

// The combined forces of a steel span, into the output of its member's
// material; none when the design set no tables, the member's material is
// not known, or the file cannot give them.
static BOOL combinaciones_acero(obra_t *obra, pilar_t *pilar, uint16_t tramo, uint16_t indPlanta, FILE *fEsf,
                                combs_pilar_t **combsConf, combs_pilar_t **combsLam)
{
    if (combsConf == NULL && combsLam == NULL) return CIERTO;
    // CIERTO with the outputs still NULL means that there was nothing to give, and the walk goes
    // on. FALSO is kept for a span without calculation data or forces that could not be combined,
    // and it stops the span.
    if (s_coefsConf == NULL || fEsf == NULL || obra->datosCalc == NULL) return CIERTO;
    const dimpilmt_servicios_t *sv = dimpilmt_servicios();
    if (sv->tipo_material == NULL) return CIERTO;
    const miembro_metalico_t *m = descpiez_piezamet(pilar->planta[indPlanta].pieza);
    ASERTO_PUNTERO(m);
    if (m == NULL) return CIERTO;
    const BOOL conformado = sv->tipo_material(m) == DATMATER_CONFORMADO ? CIERTO : FALSO;
    CoefsComb *coefs = conformado ? s_coefsConf : s_coefsLam;
    combs_pilar_t **salida = conformado ? combsConf : combsLam;
    if (salida == NULL) return CIERTO;
    // The table is built when the first span of that material needs it; later spans find it ready.
    if (!obtramo2_asegura_coefs_comb(conformado ? CMB_ACERO_CON : CMB_ACERO_LAM, coefs)) return CIERTO;
    const calc_tramo_t *calc = obtramo_calculo(pilar, tramo);
    ASERTO_PUNTERO(calc);
    if (calc == NULL) return FALSO;
    *salida = obtramo2_combs_pilar(coefs, fEsf, obra->datosCalc, obra->sismo, calc);
    return *salida != NULL ? CIERTO : FALSO;
}

BOOL obtramo2_datos_tramo(obra_t *obra, pilar_t *pilar, uint16_t tramo, uint16_t indPlanta, FILE *fEsf, FILE *fEnv,
                          pesimos_t **pesimos, pesimos_t **pesimos_sup, combs_pilar_t **combsConf,
                          combs_pilar_t **combsLam)
{
    // The outputs are cleared before any check, so whichever way the function returns, a caller
    // that releases them finds either valid data or NULL.
    if (pesimos != NULL) *pesimos = NULL;
    if (pesimos_sup != NULL) *pesimos_sup = NULL;
    if (combsConf != NULL) *combsConf = NULL;
    if (combsLam != NULL) *combsLam = NULL;
    ASERTO(indPlanta < pilar->numPlantas);
    if (indPlanta >= pilar->numPlantas || pilar->planta[indPlanta].pieza == NULL) return FALSO;
    const int tipo = descpiez_tipo(pilar->planta[indPlanta].pieza);
    // Steel and concrete read different files: steel members take combined forces from fEsf,
    // concrete ones take worst-case sets from fEnv. The outputs of the other kind stay NULL.
    if (tipo == DESCPIEZ_METALICA) return combinaciones_acero(obra, pilar, tramo, indPlanta, fEsf, combsConf, combsLam);
    if (!es_de_hormigon(tipo)) {
        ERROR_INTERNO();
        return FALSO;
    }
    if (pesimos == NULL) return CIERTO;   // nothing asked for, nothing read

    const calc_tramo_t *calc = obtramo_calculo(pilar, tramo);
    ASERTO_TEXTO(calc != NULL, "trpil_ptr != NULL");
    ASERTO(fEnv != NULL);
    if (calc == NULL || fEnv == NULL) return FALSO;
    *pesimos = crea_pesimos();
    double z = 0.0;
    if (pesimos_sup != NULL) {
        *pesimos_sup = crea_pesimos();
        obtramo_cotas(obra, pilar, tramo, NULL, NULL, NULL, &z);
    }
    // The sets are read one after another from posEnvolventes: first the span's own, then one that
    // is passed over, then the one that belongs to the span above. The order of these calls is the
    // order in the file, so none can be left out or moved.
    BOOL bien = posiciona(fEnv, calc->posEnvolventes) && pilpesim_lee(*pesimos, fEnv);
    // The span's own set may not be empty, and here that is a failure. This is stricter than for
    // the set above, where obtramo2_lee_pesimos puts one vertex in its place.
    if (bien && (*pesimos)->vertices.numero == 0) {
        aviso_interno("El fichero de p\x82simos %s tiene vac\xA1o el conjunto del tramo en la posici\xA2n %ld", FALSO,
                      vio_nombre_fichero(fEnv, NULL), (long)calc->posEnvolventes);
        bien = FALSO;
    }
    // Passing NULL reads a set without keeping it, which brings the file to the set after it.
    if (bien) bien = pilpesim_lee(NULL, fEnv);
    // A NULL pesimos_sup says that no span lies above. The set at that place must then be empty,
    // as the end mark of the column; if it has vertices, the offset and the file do not agree and
    // the span is refused.
    if (bien && pesimos_sup != NULL) {
        bien = obtramo2_lee_pesimos(CIERTO, fEnv, *pesimos_sup, pilar->ref, z);
    } else if (bien) {
        pesimos_t ultimo_pesimo = {};
        bien = pilpesim_lee(&ultimo_pesimo, fEnv);
        if (bien && ultimo_pesimo.vertices.numero != 0) {
            aviso_interno("El fichero de p\x82simos %s sigue tras el \xA3ltimo tramo de la posici\xA2n %ld", FALSO,
                          vio_nombre_fichero(fEnv, NULL), (long)calc->posEnvolventes);
            bien = FALSO;
        }
        // Released after a failed read too; the structure started out zeroed.
        pilpesim_libera(&ultimo_pesimo);
    }
    // Both sets go together, so a caller never receives the lower one without the upper one it
    // asked for.
    if (!bien) {
        libera_pesimos(pesimos);
        if (pesimos_sup != NULL) libera_pesimos(pesimos_sup);
    }
    return bien;
}

void obtramo2_libera_combs_pilar(combs_pilar_t *combsPilar)
{
    if (combsPilar == NULL) return;
    if (combsPilar->comb != NULL) mem_free(combsPilar->comb);
    if (combsPilar->hay_viento_o_sismo != NULL) mem_free(combsPilar->hay_viento_o_sismo);
    mem_free(combsPilar);
}

void obtramo2_libera_datos_tramo(pesimos_t *pesimos, combs_pilar_t *combsA, combs_pilar_t *combsB)
{
    // The pointers come in by value, so the caller's own variables keep their old addresses and
    // must not be used afterwards. Any of the three may be NULL.
    libera_pesimos(&pesimos);
    obtramo2_libera_combs_pilar(combsA);
    obtramo2_libera_combs_pilar(combsB);
}

// ---------------------------------------------------------------- the walk

BOOL obtramo2_procesa_tramo(obra_t *obra, pilar_t *pilar, uint16_t tramo, FILE *fEsf, FILE *fEnv,
                            obtramo2_callback_t callback)
{
    const uint16_t numTramos = obtramo_num_tramos(pilar);
    ASERTO(tramo < numTramos);
    if (tramo >= numTramos || callback == NULL) return FALSO;
    int indPlanta, indPlanta_sup;
    uint16_t tr, trSig;
    // Gives the floor of this span and the floor of the next. An upper floor equal to numPlantas,
    // one past the last index, marks the column's last span.
    obtramo_siguiente(pilar, tramo, &indPlanta, &tr, &indPlanta_sup, &trSig);
    planta_pilar_t *planta_inf = &pilar->planta[indPlanta];
    tramo_result_t *res_inf = obtramo_resultado(pilar, tramo);

    pesimos_t *pes = NULL, *pes_sup = NULL;
    combs_pilar_t *conf = NULL, *lam = NULL;
    if (indPlanta_sup == pilar->numPlantas) {   // the column's last span
        ASERTO(tramo == numTramos - 1);
        if (tramo != numTramos - 1) return FALSO;
        // The NULL for the upper set is what makes obtramo2_datos_tramo check for the end mark
        // after this span.
        if (!obtramo2_datos_tramo(obra, pilar, tramo, (uint16_t)indPlanta, fEsf, fEnv, &pes, NULL, &conf, &lam))
            return FALSO;
        callback(planta_inf, NULL, pes, NULL, conf, NULL, lam, NULL, res_inf, NULL, obra, pilar, tramo);
    } else {
        ASERTO(indPlanta_sup < pilar->numPlantas);
        ASERTO(tramo < numTramos - 1);
        if (indPlanta_sup > pilar->numPlantas || tramo >= numTramos - 1) return FALSO;
        tramo_result_t *res_sup = obtramo_resultado(pilar, (uint16_t)(tramo + 1));
        combs_pilar_t *conf_sup = NULL, *lam_sup = NULL;
        // For concrete this one call brings the sets of both spans, as they follow each other in
        // the file. The call after it asks for no sets, so for a concrete span above it reads
        // nothing, and for a steel one it fetches the combined forces.
        if (!obtramo2_datos_tramo(obra, pilar, tramo, (uint16_t)indPlanta, fEsf, fEnv, &pes, &pes_sup, &conf, &lam))
            return FALSO;
        if (!obtramo2_datos_tramo(obra, pilar, (uint16_t)(tramo + 1), (uint16_t)indPlanta_sup, fEsf, fEnv, NULL, NULL,
                                  &conf_sup, &lam_sup)) {
            // The lower span's data is already held when the upper one fails, so all of it has to
            // be released before leaving. The upper call has returned its own outputs as NULL.
            obtramo2_libera_datos_tramo(pes, conf, lam);
            libera_pesimos(&pes_sup);
            return FALSO;
        }
        // The callback only borrows the sets and combinations. They are released as soon as it
        // returns, so whatever it wants to keep it must copy or write into the two results.
        callback(planta_inf, &pilar->planta[indPlanta_sup], pes, pes_sup, conf, conf_sup, lam, lam_sup, res_inf,
                 res_sup, obra, pilar, tramo);
        obtramo2_libera_datos_tramo(pes_sup, conf_sup, lam_sup);
    }
    obtramo2_libera_datos_tramo(pes, conf, lam);
    return CIERTO;
}

BOOL obtramo2_procesa_arranque(obra_t *obra, pilar_t *pilar, FILE *fEnv, obtramo2_callback_t callback)
{
    const descpiez_t *pieza = pilar->numPlantas > 0 ? pilar->planta[0].pieza : NULL;
    ASERTO((pilar->planta[0].pieza) != NULL);
    ASERTO_PUNTERO(pilar->result);
    if (pieza == NULL || pilar->result == NULL) return FALSO;
    tramo_result_t *arranque = &pilar->result->arranque;
    // A start in steel is settled here, with fixed values and no profile. Neither the file nor the
    // callback is touched, which is why the callback is checked for NULL only after this branch.
    if (descpiez_tipo(pieza) == DESCPIEZ_METALICA) {
        arranque->tipoPil = DESCPIEZ_METALICA;
        arranque->insuficiente = CIERTO;
        arranque->continua = FALSO;
        arranque->rm.perfil = NULL;
        return CIERTO;
    }
    if (callback == NULL) return FALSO;
    tramo_result_t *res_sup = obtramo_resultado(pilar, 0);
    pesimos_t *pes = NULL;
    if (!obtramo2_lee_pesimos_arranque(obra, pilar, fEnv, &pes)) return FALSO;
    // The start has no floor below it, so the lower floor and its data are NULL and floor 0 takes
    // the upper place. The start's own result goes in as the lower one, and OBTRAMO2_ARRANQUE
    // stands where a span number would be, so a callback must test for it before using that
    // argument as an index.
    callback(NULL, &pilar->planta[0], NULL, pes, NULL, NULL, NULL, NULL, arranque, res_sup, obra, pilar,
             OBTRAMO2_ARRANQUE);
    libera_pesimos(&pes);
    return CIERTO;
}
