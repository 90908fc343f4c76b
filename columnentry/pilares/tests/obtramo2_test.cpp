// Tests of the walk of a column: a two-storey column walked from its top
// span down and then its start, each call handing the right floors, sets,
// result records and span number; the default set of an empty start or
// upper set with its warning; a column of one span; a steel start marked
// without a callback; a span's own empty set and a vertex after the last
// span, refused naming the file; and the stored positions and counts that another
// program's file does not hold, refused without a callback.
#include "obtramo2.h"

#include <gtest/gtest.h>

#include <functional>

#include "obtramo.h"
#include "pilares_prueba.h"
#include "velkio.h"

namespace {

// What one callback call received.
struct llamada_t {
    planta_pilar_t *planta_inf, *planta_sup;
    std::vector<vertice_pesimo_t> inf, sup;
    bool con_inf, con_sup, con_combs;
    tramo_result_t *res_inf, *res_sup;
    uint16_t tramo;
};
std::vector<llamada_t> s_llamadas;

std::vector<vertice_pesimo_t> vertices(const pesimos_t *p)
{
    std::vector<vertice_pesimo_t> v;
    if (p != NULL)
        for (uint32_t i = 0; i < p->vertices.numero; i++) v.push_back(p->vertices.lista[i]);
    return v;
}

void anota(planta_pilar_t *planta_inf, planta_pilar_t *planta_sup, pesimos_t *pesimos_inf, pesimos_t *pesimos_sup,
           combs_pilar_t *conf_inf, combs_pilar_t *conf_sup, combs_pilar_t *lam_inf, combs_pilar_t *lam_sup,
           tramo_result_t *res_inf, tramo_result_t *res_sup, obra_t *, pilar_t *, uint16_t tramo)
{
    s_llamadas.push_back({planta_inf, planta_sup, vertices(pesimos_inf), vertices(pesimos_sup), pesimos_inf != NULL,
                          pesimos_sup != NULL,
                          conf_inf != NULL || conf_sup != NULL || lam_inf != NULL || lam_sup != NULL, res_inf, res_sup,
                          tramo});
    if (res_inf != NULL) res_inf->continua = CIERTO;   // the callback may write the records
}

// The N of every vertex of a list.
std::vector<double> axiles(const std::vector<vertice_pesimo_t> &v)
{
    std::vector<double> n;
    for (const vertice_pesimo_t &x : v) n.push_back(x.N);
    return n;
}

class Recorrido : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        s_llamadas.clear();
    }
    void TearDown() override
    {
        if (fEnv != NULL) lc_fclose(fEnv);
        ObraPilares::TearDown();
    }
    // Writes the column's sets and its positions, then opens the file.
    void escribe(pilar_t *p, const prueba_conjunto_t &arranque, const std::vector<prueba_tramo_epp_t> &tramos,
                 const std::string &final = "")
    {
        std::string bytes = prueba_bytes({0x55, 0x55, 0x55});   // another column's leftovers
        prueba_posiciones_epp_t pos = prueba_epp_columna(bytes, arranque, tramos);
        if (!final.empty()) bytes = bytes.substr(0, bytes.size() - 2) + final;
        p->calc->posArranques = pos.arranque;
        for (uint16_t t = 0; t < pos.tramos.size(); t++) obtramo_calculo(p, t)->posEnvolventes = pos.tramos[t];
        escribe_resultado(".EPP", bytes);
        fEnv = esfpil_abre(o);
    }
    static FILE *esfpil_abre(const obra_t &obra);
    // The walk from the top span down and then the start; the calls' results.
    std::vector<BOOL> recorre(pilar_t *p)
    {
        std::vector<BOOL> r;
        for (int t = obtramo_num_tramos(p) - 1; t >= 0; t--)
            r.push_back(obtramo2_procesa_tramo(&o, p, (uint16_t)t, NULL, fEnv, anota));
        r.push_back(obtramo2_procesa_arranque(&o, p, fEnv, anota));
        return r;
    }
    FILE *fEnv = NULL;
};

}  // namespace

#include "esfpil.h"

FILE *Recorrido::esfpil_abre(const obra_t &obra) { return esfpil_abre_fichero_pesimos(obra.nombre); }

namespace {

TEST_F(Recorrido, DosPlantasDeArribaAbajoYElArranque)
{
    pilar_t *p = pilar({1, 1});
    escribe(p, {{50, 0, 0}}, {{{{40, 1, 2}, {41, 0, 0}}, {{999, 9, 9}}}, {{{30, 3, 4}}, {}}});
    EXPECT_EQ(recorre(p), (std::vector<BOOL>{CIERTO, CIERTO, CIERTO}));
    ASSERT_EQ(s_llamadas.size(), 3u);
    // the top span: no upper data
    const llamada_t &a = s_llamadas[0];
    EXPECT_EQ(a.tramo, 1);
    EXPECT_EQ(a.planta_inf, &p->planta[1]);
    EXPECT_EQ(a.planta_sup, nullptr);
    EXPECT_EQ(axiles(a.inf), (std::vector<double>{30}));
    EXPECT_EQ(a.inf[0].peso, 1.0);
    EXPECT_EQ(a.inf[0].Mx, 3.0);
    EXPECT_EQ(a.inf[0].My, 4.0);
    EXPECT_FALSE(a.con_sup);
    EXPECT_EQ(a.res_inf, &p->planta[1].result->tramo[0]);
    EXPECT_EQ(a.res_sup, nullptr);
    // span 0 with the span above (its second set skipped)
    const llamada_t &b = s_llamadas[1];
    EXPECT_EQ(b.tramo, 0);
    EXPECT_EQ(b.planta_inf, &p->planta[0]);
    EXPECT_EQ(b.planta_sup, &p->planta[1]);
    EXPECT_EQ(axiles(b.inf), (std::vector<double>{40, 41}));
    EXPECT_EQ(axiles(b.sup), (std::vector<double>{30}));
    EXPECT_EQ(b.res_inf, &p->planta[0].result->tramo[0]);
    EXPECT_EQ(b.res_sup, &p->planta[1].result->tramo[0]);
    // the start, under span 0
    const llamada_t &c = s_llamadas[2];
    EXPECT_EQ(c.tramo, OBTRAMO2_ARRANQUE);
    EXPECT_EQ(c.planta_inf, nullptr);
    EXPECT_EQ(c.planta_sup, &p->planta[0]);
    EXPECT_FALSE(c.con_inf);
    EXPECT_EQ(axiles(c.sup), (std::vector<double>{50}));
    EXPECT_EQ(c.res_inf, &p->result->arranque);
    EXPECT_EQ(c.res_sup, &p->planta[0].result->tramo[0]);
    for (const llamada_t &l : s_llamadas) EXPECT_FALSE(l.con_combs);
    EXPECT_EQ(p->result->arranque.continua, CIERTO);   // written by the callback
}

TEST_F(Recorrido, UnArranqueOUnTramoSuperiorVacioTomaElConjuntoMinimoConAviso)
{
    pilar_t *p = pilar({1, 1});
    escribe(p, {}, {{{{40, 1, 2}}, {}}, {{}, {}}});
    // span 0 reads the empty set of span 1 as its upper set; the start's set is empty too
    std::vector<std::string> avisos = prueba_informes([&] {
        EXPECT_EQ(obtramo2_procesa_tramo(&o, p, 0, NULL, fEnv, anota), CIERTO);
        EXPECT_EQ(obtramo2_procesa_arranque(&o, p, fEnv, anota), CIERTO);
    });
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_NE(avisos[0].find("P7"), std::string::npos) << avisos[0];
    EXPECT_NE(avisos[0].find("3.00"), std::string::npos) << avisos[0];    // the top of span 0
    EXPECT_NE(avisos[1].find("-0.50"), std::string::npos) << avisos[1];   // the start
    ASSERT_EQ(s_llamadas.size(), 2u);
    for (const auto &v : {s_llamadas[0].sup, s_llamadas[1].sup}) {
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].peso, 0.00001);
        EXPECT_EQ(v[0].N, 1.0);
        EXPECT_EQ(v[0].Mx, 0.0);
        EXPECT_EQ(v[0].My, 0.0);
    }
}

TEST_F(Recorrido, UnPilarDeUnTramoSeRecorreUnaVezMasElArranque)
{
    pilar_t *p = pilar({1});
    escribe(p, {{5, 0, 0}}, {{{{6, 0, 0}}, {{7, 0, 0}}}});
    EXPECT_EQ(recorre(p), (std::vector<BOOL>{CIERTO, CIERTO}));
    ASSERT_EQ(s_llamadas.size(), 2u);
    EXPECT_EQ(s_llamadas[0].tramo, 0);
    EXPECT_EQ(s_llamadas[0].planta_sup, nullptr);
    EXPECT_EQ(axiles(s_llamadas[0].inf), (std::vector<double>{6}));
    EXPECT_EQ(s_llamadas[1].tramo, OBTRAMO2_ARRANQUE);
}

TEST_F(Recorrido, UnArranqueMetalicoSeMarcaSinLlamada)
{
    pilar_t *p = pilar({1}, true);
    p->result->arranque.continua = CIERTO;
    EXPECT_EQ(obtramo2_procesa_arranque(&o, p, NULL, anota), CIERTO);
    EXPECT_TRUE(s_llamadas.empty());
    EXPECT_EQ(p->result->arranque.tipoPil, DESCPIEZ_METALICA);
    EXPECT_EQ(p->result->arranque.insuficiente, CIERTO);
    EXPECT_EQ(p->result->arranque.continua, FALSO);
    EXPECT_EQ(p->result->arranque.rm.perfil, nullptr);
}

TEST_F(Recorrido, ElConjuntoPropioVacioOUnVerticeTrasElUltimoTramoFallan)
{
    struct {
        const char *caso, *informe;
        std::vector<prueba_tramo_epp_t> tramos;
        std::string final;
        uint16_t tramo;
    } casos[] = {
        {"conjunto propio vacio", "el conjunto del tramo", {{{}, {}}, {{{3, 0, 0}}, {}}}, "", 0},
        {"vertice tras el ultimo", "sigue tras el", {{{{3, 0, 0}}, {}}},
         prueba_epp_conjunto({{8, 0, 0}}), 0},
    };
    for (const auto &c : casos) {
        s_llamadas.clear();
        pilar_t *p = pilar(std::vector<uint16_t>(c.tramos.size(), 1));
        if (fEnv != NULL) lc_fclose(fEnv);
        escribe(p, {{1, 0, 0}}, c.tramos, c.final);
        BOOL r = CIERTO;
        std::vector<std::string> avisos = prueba_informes([&] { r = obtramo2_procesa_tramo(&o, p, c.tramo, NULL, fEnv, anota); });
        EXPECT_EQ(r, FALSO) << c.caso;
        ASSERT_EQ(avisos.size(), 1u) << c.caso;
        EXPECT_NE(avisos[0].find(c.informe), std::string::npos) << avisos[0];
        EXPECT_NE(avisos[0].find("PIL.EPP"), std::string::npos) << avisos[0];
        EXPECT_TRUE(s_llamadas.empty()) << c.caso;
    }
}

TEST_F(Recorrido, PosicionesYCuentasQueElFicheroNoTieneSeRechazan)
{
    pilar_t *p = pilar({1, 1});
    escribe(p, {{1, 0, 0}}, {{{{2, 0, 0}}, {}}, {{{3, 0, 0}}, {}}});
    struct {
        const char *caso;
        std::function<void()> dana;
        std::function<BOOL()> recorre;
    } casos[] = {
        {"tramo mas alla del final", [&] { obtramo_calculo(p, 1)->posEnvolventes = 100000; },
         [&] { return obtramo2_procesa_tramo(&o, p, 1, NULL, fEnv, anota); }},
        {"tramo en posicion negativa", [&] { obtramo_calculo(p, 0)->posEnvolventes = -8; },
         [&] { return obtramo2_procesa_tramo(&o, p, 0, NULL, fEnv, anota); }},
        {"arranque mas alla del final", [&] { p->calc->posArranques = 100000; },
         [&] { return obtramo2_procesa_arranque(&o, p, fEnv, anota); }},
        {"cuenta que pasa del final", [&] { obtramo_calculo(p, 1)->posEnvolventes = p->calc->posArranques - 2; },
         [&] { return obtramo2_procesa_tramo(&o, p, 1, NULL, fEnv, anota); }},
    };
    for (const auto &c : casos) {
        s_llamadas.clear();
        c.dana();
        BOOL r = CIERTO;
        std::vector<std::string> avisos = prueba_informes([&] { r = c.recorre(); });
        EXPECT_EQ(r, FALSO) << c.caso;
        ASSERT_EQ(avisos.size(), 1u) << c.caso;
        EXPECT_NE(avisos[0].find("PIL.EPP"), std::string::npos) << avisos[0];
        EXPECT_TRUE(s_llamadas.empty()) << c.caso;
    }
}

}  // namespace
