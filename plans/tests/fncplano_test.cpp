// Tests of the plans callback table: every program kind built with the
// sub-tables its rules need passes the check, one missing or one too many is
// reported by its expression; the steel-quantity slot patterns; the job
// flags only on PRG_TRABEX; the plan-list suffixes; freeing frees exactly the
// sub-tables of the kind (the sanitizer's leak check and double-free check
// see the rest); a NULL slot is reported and never called.
#include "fncplano.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "prueba_informes.h"
#include "velkspy.h"
#include "vplan.h"

namespace {

// The fourteen sub-tables by their member names, in the table's order.
const char *const NOMBRES[] = {"fncPunzo",         "fncSTELMOX",  "fncAireAcondicionado", "fncPlantas",
                               "fncPilares",       "fncPlacas",   "fncMuros",             "fncEscaleras",
                               "fncInstalaciones", "fncMensulas", "fncPLORIX",            "fncEtiquetas",
                               "fncEnvolventes",   "fncCambiaEscala"};
// Must equal the number of entries in NOMBRES and in the array inside miembro, because the loops
// use it as the limit for both and neither index is checked.
const int NSUB = 14;

// Returns the address of the field, not its value, so that a test can fill, empty or read a
// sub-table by number. The order must follow NOMBRES: the expected messages take their text from
// there with the same index.
void **miembro(fncPlanos *t, int i)
{
    void **m[] = {(void **)&t->fncPunzo,        (void **)&t->fncSTELMOX,  (void **)&t->fncAireAcondicionado,
                  (void **)&t->fncPlantas,      (void **)&t->fncPilares,  (void **)&t->fncPlacas,
                  (void **)&t->fncMuros,        (void **)&t->fncEscaleras, (void **)&t->fncInstalaciones,
                  (void **)&t->fncMensulas,     (void **)&t->fncPLORIX,   (void **)&t->fncEtiquetas,
                  (void **)&t->fncEnvolventes,  (void **)&t->fncCambiaEscala};
    return m[i];
}

// What the steel-quantity pointer holds: no table at all, a table with slots 0 to 2 filled, or one
// with only slot 3 filled.
enum Med { NULA, OBRA, SIN_OBRA };

// What the check demands of one kind. A sub-table not listed in requeridas must be NULL, so each
// rule also says what is one too many.
struct Regla {
    int32_t tipo;
    std::vector<int> requeridas;   // indices into NOMBRES
    Med mediciones;
};

// PRG_GRUNDEL is left out because it accepts any sub-table and has its own test. As an example of
// the indices, {2, 3, 4, 13} stands for fncAireAcondicionado, fncPlantas, fncPilares and
// fncCambiaEscala. Keep PRG_TRABEX second and PRG_TRABEX_PLANTAS last: the job flags test takes
// them by position.
const std::vector<Regla> REGLAS = {
    {PRG_PLORIX, {10}, NULA},          {PRG_TRABEX, {2, 3, 4, 13}, OBRA},   {PRG_BOLTRA, {5}, SIN_OBRA},
    {PRG_KRAVEN, {6}, SIN_OBRA},       {PRG_MELDRA, {8}, NULA},             {PRG_FARSEL, {9}, SIN_OBRA},
    {PRG_STELMOX, {1}, SIN_OBRA},      {PRG_TORVIK, {7}, SIN_OBRA},         {PRG_TESTS, {}, NULA},
    {PRG_DELVIN, {0}, SIN_OBRA},       {PRG_TRABEX_ENVOLVENTES, {12}, NULA}, {PRG_TRABEX_ETIQUETAS, {11}, NULA},
    {PRG_TRABEX_PLANTAS, {2, 3, 4, 13}, OBRA},
};

// Zeroed, so a sub-table made this way has all its slots NULL; the tests that use it look only at
// whether the sub-table is there.
void *bloque() { return mem_calloc(1, 256); }   // big enough for every sub-table

// These four do nothing: the tests need their addresses, as slots that are not NULL.
void *lee(struct obra_t *, int16_t) { return NULL; }
const void *diam(struct obra_t *, const void *) { return NULL; }
void existen(void *, struct obra_t *, int16_t, int16_t, int16_t, pln_aceros_de_armaduras_predeterminadas_t) {}
void sin_obra(void *) {}

// The slots not assigned stay NULL from mem_calloc, and the check needs that as much as it needs
// the filled ones. The table belongs to the caller until it is hung from a fncPlanos whose kind
// frees it.
fncMediciones_t *mediciones(Med m)
{
    if (m == NULA) return NULL;
    fncMediciones_t *r = static_cast<fncMediciones_t *>(mem_calloc(1, sizeof(fncMediciones_t)));
    if (m == OBRA) {
        r->medv_lee_medicion_vigas = lee;
        r->medv_diametro = diam;
        r->medv_existen_aceros_obra = existen;
    } else {
        r->medv_existen_aceros_sin_obra = sin_obra;
    }
    return r;
}

// A table of the rule's kind with its sub-tables, built without the check.
fncPlanos *tabla(const Regla &r)
{
    // The zeroed memory also leaves both job flags at FALSO and the sub-tables outside the rule at
    // NULL.
    fncPlanos *t = static_cast<fncPlanos *>(mem_calloc(1, sizeof(fncPlanos)));
    t->tipo = r.tipo;
    for (int i : r.requeridas) *miembro(t, i) = bloque();
    // The label kind has a second level, a four-slot table inside fncEtiquetas. It can only be
    // hung after the loop above has created fncEtiquetas itself.
    if (r.tipo == PRG_TRABEX_ETIQUETAS) t->fncEtiquetas->fncDibujaEtiquetas = static_cast<fncTabla4_t *>(bloque());
    t->fncMediciones = mediciones(r.mediciones);
    return t;
}

class TablaPlanos : public PruebaCajas {
protected:
    // Runs f and returns the texts of the reports it raised, so an empty result means that f
    // reported nothing.
    std::vector<std::string> informes(const std::function<void()> &f) { return prueba_informes(f, 40); }
};

TEST_F(TablaPlanos, CadaTipoConSusSubtablasPasaYSeLibera)
{
    for (const Regla &r : REGLAS) {
        fncPlanos *t = tabla(r);
        // Checking and freeing share one capture, so a report from either of them fails the test.
        EXPECT_TRUE(informes([&] {
                        EXPECT_EQ(fncplano_verifica(t), 0);
                        fncplano_libera(t);   // the leak check sees what a kind leaves behind
                    }).empty())
            << "kind " << r.tipo;
    }
}

TEST_F(TablaPlanos, UnaSubtablaQueFaltaOQueSobraSeNombra)
{
    // The 13 kinds by the 14 positions give 182 tables, each with a single change from a correct
    // one: a required sub-table removed or a foreign one added.
    for (const Regla &r : REGLAS) {
        for (int i = 0; i < NSUB; i++) {
            fncPlanos *t = tabla(r);
            bool requerida = std::find(r.requeridas.begin(), r.requeridas.end(), i) != r.requeridas.end();
            void *quitada = NULL;
            if (requerida) {
                // Once fncEtiquetas is unhooked, fncplano_libera can no longer reach the table
                // inside it, so that one is freed here. The outer block is kept in quitada and
                // freed at the end.
                if (r.tipo == PRG_TRABEX_ETIQUETAS) mem_free(t->fncEtiquetas->fncDibujaEtiquetas);
                quitada = *miembro(t, i);
                *miembro(t, i) = NULL;
            } else {
                *miembro(t, i) = bloque();
            }
            // For PRG_BOLTRA, whose only sub-table is number 5, position 5 expects
            // "fncPlano->fncPlacas != NULL" and position 6 expects "fncPlano->fncMuros == NULL".
            std::string esperado = std::string("fncPlano->") + NOMBRES[i] + (requerida ? " != NULL" : " == NULL");
            auto cajas = informes([&] { EXPECT_EQ(fncplano_verifica(t), 1) << "kind " << r.tipo << " " << esperado; });
            // Exactly one: a single change must not set off reports about the other sub-tables.
            ASSERT_EQ(cajas.size(), 1u) << "kind " << r.tipo << " " << esperado;
            EXPECT_THAT(cajas[0], Informe(esperado));
            if (!requerida) {   // a stray sub-table is not the kind's: the caller keeps it
                void *sobra = *miembro(t, i);
                *miembro(t, i) = NULL;
                informes([&] { fncplano_libera(t); });
                mem_free(sobra);
            } else {
                // The table is freed with a required sub-table missing. Whatever that reports is
                // captured and not examined, since the point here is that the memory is released
                // once.
                informes([&] { fncplano_libera(t); });
                mem_free(quitada);
            }
        }
    }
}

TEST_F(TablaPlanos, GrundelAdmiteCualquierSubtablaConSoloElHueco3)
{
    fncPlanos *t = static_cast<fncPlanos *>(mem_calloc(1, sizeof(fncPlanos)));
    t->tipo = PRG_GRUNDEL;
    t->fncMediciones = mediciones(SIN_OBRA);
    EXPECT_TRUE(informes([&] { EXPECT_EQ(fncplano_verifica(t), 0); }).empty());
    // The same table passes first with no sub-table and then with all fourteen, which shows that
    // this kind has no rule about them.
    for (int i = 0; i < NSUB; i++) *miembro(t, i) = bloque();
    EXPECT_TRUE(informes([&] { EXPECT_EQ(fncplano_verifica(t), 0); }).empty());
    std::vector<void *> suyas;
    // The addresses are copied before the release, because afterwards the table that held them is
    // gone and the blocks still have to be freed by hand.
    for (int i = 0; i < NSUB; i++) suyas.push_back(*miembro(t, i));
    auto cajas = informes([&] { fncplano_libera(t); });   // frees fncMediciones and the table only
    EXPECT_TRUE(cajas.empty());
    for (void *p : suyas) mem_free(p);
}

TEST_F(TablaPlanos, PatronesDeMediciones)
{
    // The expected texts are in the order of the slots. A table for the wrong sort of program
    // fails on all four, as three slots that should be filled are empty and the fourth is the
    // reverse, or the other way round.
    struct Caso {
        int32_t tipo;
        Med dada;
        std::vector<std::string> esperados;
    } casos[] = {
        {PRG_TRABEX, SIN_OBRA,
         {"fncMediciones->medv_lee_medicion_vigas != NULL", "fncMediciones->medv_diametro != NULL",
          "fncMediciones->medv_existen_aceros_obra != NULL", "fncMediciones->medv_existen_aceros_sin_obra == NULL"}},
        {PRG_TRABEX, NULA, {"fncPlano->fncMediciones != NULL"}},
        {PRG_BOLTRA, OBRA,
         {"fncMediciones->medv_lee_medicion_vigas == NULL", "fncMediciones->medv_diametro == NULL",
          "fncMediciones->medv_existen_aceros_obra == NULL", "fncMediciones->medv_existen_aceros_sin_obra != NULL"}},
        {PRG_GRUNDEL, OBRA,
         {"fncMediciones->medv_lee_medicion_vigas == NULL", "fncMediciones->medv_diametro == NULL",
          "fncMediciones->medv_existen_aceros_obra == NULL", "fncMediciones->medv_existen_aceros_sin_obra != NULL"}},
        {PRG_PLORIX, SIN_OBRA, {"fncPlano->fncMediciones == NULL"}},
        {PRG_TESTS, OBRA, {"fncPlano->fncMediciones == NULL"}},
    };
    for (const Caso &c : casos) {
        // PRG_GRUNDEL has no entry in REGLAS, so this rule without sub-tables serves for it; the
        // other kinds replace it with their own. The steel-quantity pattern is then overwritten
        // with the one under test.
        Regla r = {PRG_GRUNDEL, {}, NULA};
        auto it = std::find_if(REGLAS.begin(), REGLAS.end(), [&](const Regla &x) { return x.tipo == c.tipo; });
        if (it != REGLAS.end()) r = *it;
        r.mediciones = c.dada;
        fncPlanos *t = tabla(r);
        // The check returns the number of faults and does not stop at the first one.
        auto cajas = informes([&] { EXPECT_EQ(fncplano_verifica(t), (int)c.esperados.size()); });
        ASSERT_EQ(cajas.size(), c.esperados.size()) << "kind " << c.tipo;
        for (size_t i = 0; i < cajas.size(); i++) EXPECT_THAT(cajas[i], Informe(c.esperados[i]));
        fncMediciones_t *m = t->fncMediciones;
        // Unhooked before the release and freed by hand after it; m keeps the address in between.
        // For the other kinds the release frees it, and a second mem_free would be a double free.
        if (c.tipo == PRG_PLORIX || c.tipo == PRG_TESTS) t->fncMediciones = NULL;   // not freed by these kinds
        informes([&] { fncplano_libera(t); });
        if (c.tipo == PRG_PLORIX || c.tipo == PRG_TESTS) mem_free(m);
    }
    // The constructor of slots 0-2 leaves slot 3 NULL: a main-program table passes.
    fncMediciones_t *m = fncplano_crea_fnc_mediciones(lee, diam, existen);
    EXPECT_EQ(m->medv_existen_aceros_sin_obra, nullptr);
    mem_free(m);
}

TEST_F(TablaPlanos, BanderasDeObraSoloEnTrabex)
{
    Regla trabex = REGLAS[1];
    fncPlanos *t = tabla(trabex);
    // The two flags may be set together in this kind, and that is no fault.
    t->conEstructura = t->conConductos = CIERTO;
    EXPECT_TRUE(informes([&] { EXPECT_EQ(fncplano_verifica(t), 0); }).empty());
    informes([&] { fncplano_libera(t); });

    Regla plantas = REGLAS.back();   // PRG_TRABEX_PLANTAS
    t = tabla(plantas);
    t->conEstructura = CIERTO;
    auto cajas = informes([&] { EXPECT_EQ(fncplano_verifica(t), 1); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("fncPlano->conEstructura == FALSO"));
    // The first flag is lowered so that the next check can only complain about the second.
    t->conEstructura = FALSO;
    t->conConductos = CIERTO;
    cajas = informes([&] { EXPECT_EQ(fncplano_verifica(t), 1); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("fncPlano->conConductos == FALSO"));
    informes([&] { fncplano_libera(t); });
}

TEST_F(TablaPlanos, TipoFueraDeRangoSoloLiberaLaTabla)
{
    // One value just below the range, one above it and one negative. Each table gives two faults,
    // because a raised flag is wrong for whatever is not PRG_TRABEX and the kind itself is out of
    // range; the flag is reported first.
    for (int32_t tipo : {0, 15, -3}) {
        fncPlanos *t = static_cast<fncPlanos *>(mem_calloc(1, sizeof(fncPlanos)));
        t->tipo = tipo;
        t->conConductos = CIERTO;
        auto cajas = informes([&] { EXPECT_EQ(fncplano_verifica(t), 2); });
        ASSERT_EQ(cajas.size(), 2u);
        EXPECT_THAT(cajas[0], Informe("fncPlano->conConductos == FALSO"));
        EXPECT_THAT(cajas[1], Informe("fncPlano->tipo >= PRG_PLORIX && fncPlano->tipo <= PRG_TRABEX_PLANTAS"));
        EXPECT_EQ(fncplano_sufijo_lista(t), nullptr);
        EXPECT_EQ(fncplano_campos_reservados(tipo), 0);
        t->conConductos = FALSO;
        informes([&] { fncplano_libera(t); });
    }
}

TEST_F(TablaPlanos, ConstructoresDeLasVistasDeVigas)
{
    // The cast is harmless only while the slot is compared and not called: calling a function
    // through a pointer of another type is undefined.
    fncplano_slot_t s0 = reinterpret_cast<fncplano_slot_t>(sin_obra);
    // Slots 0 and 2 are filled and 1 and 3 are not, so the comparison of slot[2] below would
    // notice arguments stored out of order.
    fncTabla4_t *et = fncplano_crea_tabla4(s0, NULL, s0, NULL);
    fncPlanos *t = NULL;
    EXPECT_TRUE(informes([&] { t = fncplano_crea_etiquetas(NULL, et); }).empty());
    EXPECT_EQ(t->tipo, PRG_TRABEX_ETIQUETAS);
    EXPECT_EQ(t->fncEtiquetas->fncDibujaEtiquetas, et);
    EXPECT_EQ(et->slot[2], s0);
    EXPECT_STREQ(fncplano_sufijo_lista(t), "LPQ");
    fncplano_libera(t);   // the four-slot label table goes with it

    EXPECT_TRUE(informes([&] { t = fncplano_crea_envolventes(NULL, s0); }).empty());
    EXPECT_EQ(t->tipo, PRG_TRABEX_ENVOLVENTES);
    // The constructor takes the bare function and makes the sub-table around it, so the caller has
    // only the function to give.
    EXPECT_EQ(t->fncEnvolventes->llamada, s0);
    EXPECT_FALSE(t->conEstructura || t->conConductos);
    EXPECT_STREQ(fncplano_sufijo_lista(t), "LPN");
    fncplano_libera(t);
}

// Serves as a mark: the one argument that is not NULL in the call to fncplano_crea_fnc_plantas,
// looked for later in its slot.
array_t *aceros(struct obra_t *) { return NULL; }

TEST_F(TablaPlanos, TablaPrincipalYSufijos)
{
    // The suffix of the main program depends on both flags: LPA with the two, LPL with the
    // structure alone, LPO with the ducts alone. With neither it is still LPO, but a report is
    // raised.
    struct {
        int16_t estructura, conductos;
        const char *sufijo;
        bool informa;
    } casos[] = {{1, 1, "LPA", false}, {1, 0, "LPL", false}, {0, 1, "LPO", false}, {0, 0, "LPO", true}};
    for (auto &c : casos) {
        fncPlanos *t = NULL;
        // The five sub-tables are created inside the call and no pointer to them is kept, so the
        // fncplano_libera at the end of the loop has to free them with the table.
        EXPECT_TRUE(informes([&] {
                        t = fncplano_crea_principal(
                            c.estructura, c.conductos,
                            fncplano_crea_fnc_plantas(NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                                      NULL, NULL, aceros, NULL, NULL),
                            fncplano_crea_fnc_pilares(NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                                      NULL, NULL, NULL, NULL, NULL, NULL, NULL),
                            fncplano_crea_fnc_aire_acondicionado(NULL, NULL), fncplano_crea_tabla4(NULL, NULL, NULL, NULL),
                            fncplano_crea_fnc_mediciones(lee, diam, existen));
                    }).empty());
        // It is the thirteenth argument, number 12 counting from zero; a list shifted by one place
        // would leave another value here.
        EXPECT_EQ(t->fncPlantas->pln_aceros_de_armaduras_predeterminadas, aceros);   // slot 12
        const char *s = NULL;
        auto cajas = informes([&] { s = fncplano_sufijo_lista(t); });
        EXPECT_STREQ(s, c.sufijo);
        ASSERT_EQ(cajas.size(), c.informa ? 1u : 0u);
        if (c.informa) {
            EXPECT_THAT(cajas[0], Informe("con_conductos"));
        }
        fncplano_libera(t);
    }
    // Suffixes and reserved fields of the other kinds.
    struct {
        // A NULL suffix means that it is not asked for in this loop: PRG_TRABEX has been covered
        // above, and PRG_MELDRA would need its sub-table to answer.
        int32_t tipo;
        const char *sufijo;
        int campos;
    } otros[] = {{PRG_PLORIX, "LP3", 3}, {PRG_GRUNDEL, "LPC", 3}, {PRG_BOLTRA, "LPP", 1}, {PRG_KRAVEN, "LPM", 1},
                 {PRG_FARSEL, "LPE", 1}, {PRG_STELMOX, "LPV", 1}, {PRG_TORVIK, "LPS", 1}, {PRG_TESTS, "LPX", 3},
                 {PRG_DELVIN, "LPU", 1}, {PRG_TRABEX, NULL, 5},   {PRG_MELDRA, NULL, 3}};
    for (auto &o : otros) {
        // This table lives on the stack and must not be given to fncplano_libera.
        fncPlanos t = {};
        t.tipo = o.tipo;
        t.conEstructura = 1;
        if (o.sufijo != NULL) {
            EXPECT_STREQ(fncplano_sufijo_lista(&t), o.sufijo);
        }
        EXPECT_EQ(fncplano_campos_reservados(o.tipo), o.campos);
    }
}

// Both functions below add to this one counter, so a test can tell a slot that was called from one
// that was only looked at.
int s_llamadas = 0;
const char *ext_meldra() { s_llamadas++; return "LPI"; }
int16_t hay_longitudinales() { s_llamadas++; return 1; }

TEST_F(TablaPlanos, HuecoNuloSeInformaYNoSeLlama)
{
    // The installations kind asks its table for the suffix and the
    // longitudinal plans: a set slot is called, a NULL one reported only.
    fncInstalaciones_t ins = {};
    ins.inab_ext_lpl_meldra = ext_meldra;
    fncPlanos t = {};
    t.tipo = PRG_MELDRA;
    t.fncInstalaciones = &ins;
    // The counter is shared by the whole program, so the test sets its own starting point.
    s_llamadas = 0;
    EXPECT_STREQ(fncplano_sufijo_lista(&t), "LPI");
    // Starts as CIERTO so that the FALSO expected below can only come from the call.
    BOOL ofrece = CIERTO;
    auto cajas = informes([&] { ofrece = fncplano_ofrece_tipo_plano(&t, PLANO_MELDRA_LONGIT); });
    EXPECT_FALSE(ofrece);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("(fncPlanos->fncInstalaciones->inab_hay_longitudinales) != NULL"));
    ins.inab_hay_longitudinales = hay_longitudinales;
    EXPECT_TRUE(fncplano_ofrece_tipo_plano(&t, PLANO_MELDRA_LONGIT));
    // One call for the suffix and one for the filled slot; the attempt with the slot at NULL added
    // none.
    EXPECT_EQ(s_llamadas, 2);
    // A sub-table missing against its kind: its slot is never reached.
    t.fncInstalaciones = NULL;
    // Starts with a text so that the null pointer expected below has to be the function's own
    // answer.
    const char *s = "x";
    cajas = informes([&] { s = fncplano_sufijo_lista(&t); });
    EXPECT_EQ(s, nullptr);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("(fncPlanos->fncInstalaciones) != NULL"));
    EXPECT_EQ(s_llamadas, 2);
}

TEST_F(TablaPlanos, TiposDePlanoOfrecidos)
{
    // With every sub-table NULL, what is offered to the kinds in this test can only depend on the
    // kind and on the two flags.
    fncPlanos t = {};
    t.tipo = PRG_TRABEX;
    t.conEstructura = CIERTO;
    std::vector<int32_t> dados;
    // All the plan types are tried in ascending order and the whole list is compared, so a type
    // offered by mistake fails as much as one that is missing.
    for (int32_t k = 0; k < NUM_TIPOS_PLANO; k++)
        if (fncplano_ofrece_tipo_plano(&t, k)) dados.push_back(k);
    EXPECT_EQ(dados, (std::vector<int32_t>{DESPIECE_PILARES, PLANO_PLANTA, PLANO_VIGAS, PLANO_REPLANTEO, CUADRO_PILARES,
                                           CARGAS_CIMENTACION, PLANO_ALZADO_MUROS, PLANO_CARGAS}));
    // With the ducts flag alone none of the structure's plans remain: the two lists have no type
    // in common.
    t.conEstructura = FALSO;
    t.conConductos = CIERTO;
    dados.clear();
    for (int32_t k = 0; k < NUM_TIPOS_PLANO; k++)
        if (fncplano_ofrece_tipo_plano(&t, k)) dados.push_back(k);
    EXPECT_EQ(dados, (std::vector<int32_t>{CONDUCTOS_3D, CONDUCTOS_PLANTA}));
    t.tipo = PRG_TRABEX_PLANTAS;
    t.conConductos = FALSO;
    dados.clear();
    for (int32_t k = 0; k < NUM_TIPOS_PLANO; k++)
        if (fncplano_ofrece_tipo_plano(&t, k)) dados.push_back(k);
    EXPECT_EQ(dados, (std::vector<int32_t>{PLANO_PLANTA, PLANO_CARGAS}));
    // These two kinds offer no plan type at all.
    for (int32_t tipo : {PRG_TRABEX_ENVOLVENTES, PRG_TRABEX_ETIQUETAS}) {
        t.tipo = tipo;
        for (int32_t k = 0; k < NUM_TIPOS_PLANO; k++) EXPECT_FALSE(fncplano_ofrece_tipo_plano(&t, k));
    }
}

// Despite its name it keeps the base name the slot received, not a path.
std::string s_ruta_pedida;
// Writes a text the ordinary naming would not give, so the result shows who made the name. The
// buffer must have room for it; the caller provides VELK_MAX_PATH.
void nombre_fpl(const char *, const char *, const char *base, struct obra_t *, char *ruta)
{
    s_ruta_pedida = base;
    strcpy(ruta, "propia");
}

TEST_F(TablaPlanos, NombreDeFicheroDePlano)
{
    char ruta[VELK_MAX_PATH];
    fncPilares_t p = {};
    p.pil_nombre_fichero_fpl = nombre_fpl;
    // With the slot filled, the function of the pillars table decides the name and receives the
    // base unchanged.
    fncplano_nombre_fichero_fpl(&p, NULL, NULL, "CABD0101", NULL, ruta);
    EXPECT_STREQ(ruta, "propia");
    EXPECT_EQ(s_ruta_pedida, "CABD0101");
    char esperada[VELK_MAX_PATH];
    vplan_nombre_fichero_plano("VELK3D", "OBRA", "CABD0101", esperada);
    // Without a pillars table the name must match the one vplan_nombre_fichero_plano gives for the
    // same three parts.
    fncplano_nombre_fichero_fpl(NULL, "VELK3D", "OBRA", "CABD0101", NULL, ruta);
    EXPECT_STREQ(ruta, esperada);
    // Comparing the two results would also pass if both were empty, so the base name is looked for
    // as well.
    EXPECT_NE(std::string(ruta).find("CABD0101"), std::string::npos);
}

}  // namespace
