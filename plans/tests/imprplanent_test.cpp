// The plans entry's checks before a run: the beam plans handed to the
// beam-drawing program counted in full width (256 refused, 255 handed),
// the data the selected plans need and the boxes of each failed check, and
// a call whose plan-list suffix cannot be told refused before any file.
#include "imprplanent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fncplano.h"
#include "planos.h"
#include "plat_caja.h"
#include "prueba_perifericos.h"
#include "prueba_informes.h"
#include "tipopl.h"
#include "tplopc.h"
#include "velkperi.h"
#include "velkspy.h"

namespace {

int s_entregados = -1;
std::filesystem::path s_lista;   // the plan list the hand-over is to find written
std::string s_lista_al_entregar;
int16_t s_ds = 4;
int16_t s_cpu = CIERTO;
void entrega(int16_t n, obra_t *, tipo_plano_t *, lista_perifericos_t *, pln_fin_destruir_y_salir_t)
{
    s_entregados = n;
    std::error_code ec;
    s_lista_al_entregar = std::filesystem::exists(s_lista, ec) ? UnidadPrueba::lee(s_lista) : "";
}
void sale(int16_t) {}
int16_t existe_ds(obra_t *) { return s_ds; }
int16_t existe_cpu(const char *, obra_t *) { return s_cpu; }

class EntradaPlanos : public PruebaCatalogo {
protected:
    EntradaPlanos()
        : PruebaCatalogo(2400, {{20, "Sin perifericos"}, {258, "Sin porticos"}, {825, "Ningun grupo con porticos"},
                                {259, "Sin resultados (despiece)"}, {922, "Sin resultados (cuadro)"}})
    {
    }
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        s_entregados = -1;
        s_ds = 4;
        s_cpu = CIERTO;
        fncPlantas_t *pl = fncplano_crea_fnc_plantas(NULL, NULL, NULL, NULL, entrega, NULL, NULL, NULL, NULL, NULL,
                                                     NULL, NULL, NULL, sale, NULL);
        fncPilares_t *pi = fncplano_crea_fnc_pilares(NULL, existe_cpu, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                                     NULL, NULL, NULL, NULL, NULL, NULL, NULL, existe_ds);
        fnc = fncplano_crea_principal(CIERTO, FALSO, pl, pi, fncplano_crea_fnc_aire_acondicionado(NULL, NULL),
                                      fncplano_crea_tabla4(NULL, NULL, NULL, NULL),
                                      fncplano_crea_fnc_mediciones([](obra_t *, int16_t) -> void * { return NULL; },
                                                                   [](obra_t *, const void *) -> const void * {
                                                                       return NULL;
                                                                   },
                                                                   [](void *, obra_t *, int16_t, int16_t, int16_t,
                                                                      pln_aceros_de_armaduras_predeterminadas_t) {}));
    }
    void TearDown() override
    {
        fncplano_libera(fnc);
        PruebaCatalogo::TearDown();
    }
    tipo_plano_t lista(const std::vector<int32_t> &tipos)
    {
        planos_.assign(tipos.size(), plano_t{});
        for (size_t i = 0; i < tipos.size(); i++) {
            planos_[i].tipo = tipos[i];
            planos_[i].dibujar = CIERTO;
        }
        tipo_plano_t t = {};
        t.numero = (int32_t)planos_.size();
        t.lista = planos_.data();
        return t;
    }
    std::vector<std::string> cajas() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < plat_caja_num_mostradas(); i++) r.push_back(plat_caja_mostrada(i)->texto);
        return r;
    }
    fncPlanos *fnc = NULL;
    std::vector<plano_t> planos_;
};

// 256 selected beam plans would have counted 0 in 8 bits and been left
// behind without a word: they are refused, said with the number, and
// nothing is handed over; 255 are handed over whole.
TEST_F(EntradaPlanos, PlanosDeVigasContadosEnteros)
{
    lista_perifericos_t perif = {};
    tipo_plano_t t = lista(std::vector<int32_t>(256, PLANO_VIGAS));
    EXPECT_FALSE(imprplan_imprime_planos_vigas(NULL, &t, &perif, fnc->fncPlantas));
    EXPECT_EQ(s_entregados, -1);
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_NE(cajas()[0].find("256"), std::string::npos) << cajas()[0];
    planos_[255].dibujar = FALSO;   // one switched off: 255
    EXPECT_TRUE(imprplan_imprime_planos_vigas(NULL, &t, &perif, fnc->fncPlantas));
    EXPECT_EQ(s_entregados, 255);
    // none selected: nothing called
    s_entregados = -1;
    tipo_plano_t sin = lista({PLANO_PLANTA});
    EXPECT_TRUE(imprplan_imprime_planos_vigas(NULL, &sin, &perif, fnc->fncPlantas));
    EXPECT_EQ(s_entregados, -1);
}

// Each check of the selected plans with its box in the interactive mode and
// none in the batch modes, the result their conjunction.
TEST_F(EntradaPlanos, DatosQueNecesitanLosPlanos)
{
    struct Caso {
        std::vector<int32_t> tipos;
        int16_t ds, cpu;
        int16_t modo;
        bool bien;
        std::vector<std::string> cajas;
    } casos[] = {
        {{PLANO_PLANTA}, 1, FALSO, BATCH_NO, true, {}},
        {{PLANO_VIGAS}, 4, CIERTO, BATCH_NO, true, {}},
        {{PLANO_VIGAS}, 3, CIERTO, BATCH_NO, false, {"Ningun grupo con porticos"}},
        {{PLANO_VIGAS}, 2, CIERTO, BATCH_NO, false, {"Sin porticos"}},
        {{PLANO_VIGAS}, 2, CIERTO, BATCH_COMPONER, false, {}},
        {{DESPIECE_PILARES}, 4, FALSO, BATCH_NO, false, {"Sin resultados (despiece)"}},
        {{CUADRO_PILARES}, 4, FALSO, BATCH_NO, false, {"Sin resultados (cuadro)"}},
        {{PLANO_VIGAS, CUADRO_PILARES}, 3, FALSO, BATCH_NO, false,
         {"Ningun grupo con porticos", "Sin resultados (cuadro)"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipos[0] * 10 + c.ds);
        plat_caja_reinicia();
        s_ds = c.ds;
        s_cpu = c.cpu;
        tipo_plano_t t = lista(c.tipos);
        EXPECT_EQ(imprplan_comprueba_datos("OBRA", NULL, &t, c.modo, fnc) != 0, c.bien);
        std::vector<std::string> vistas;
        for (const std::string &v : cajas()) vistas.push_back(v);
        EXPECT_EQ(vistas.size(), c.cajas.size());
        for (size_t i = 0; i < vistas.size() && i < c.cajas.size(); i++)
            EXPECT_NE(vistas[i].find(c.cajas[i]), std::string::npos) << vistas[i];
    }
}

// A table whose kind gives no plan-list suffix (none, or the kind outside
// the suite's) is refused before any file is read or written.
TEST_F(EntradaPlanos, SinSufijoNoSeLeeNiEscribeNada)
{
    const std::filesystem::path carpeta = unidad.en("DATOS");
    std::filesystem::create_directories(carpeta);
    prueba_omite(1);   // the missing table's report
    EXPECT_EQ(imprplan_planos("BASE", "OBRA", NULL, 0, 0, NULL, "", NULL, NULL, PRG_TRABEX, "/DATOS", 1, NULL, NULL),
              -1);
    EXPECT_TRUE(std::filesystem::is_empty(carpeta));
    EXPECT_FALSE(cajas().empty());
    // a device list without devices: said, nothing produced
    plat_caja_reinicia();
    EXPECT_EQ(imprplan_planos(NULL, NULL, NULL, 0, 0, NULL, "", NULL, NULL, PRG_TRABEX, "/DATOS", 1, NULL, fnc), -1);
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_NE(cajas()[0].find("Sin perifericos"), std::string::npos) << cajas()[0];
    EXPECT_TRUE(std::filesystem::is_empty(carpeta));
}

// The beam plans go to the beam-drawing program (which may end this one)
// only once the run's selection has written the plan list: the list on the
// drive, written with LF line ends only, is found rewritten (CRLF, the
// writer's) holding the beam plan when the hand-over is called.
TEST_F(EntradaPlanos, LosPlanosDeVigasSeEntreganConLaListaYaGrabada)
{
    prueba_instala_perifericos(unidad);
    unidad.pon("VELK_IMPRESORAS", prueba_perfil_impresoras(unidad));
    std::filesystem::create_directories(unidad.en("DATOS"));
    plano_t p = {};
    p.tipo = PLANO_VIGAS;
    tpl_plano_por_defecto(&p, Internacional.norma);
    p.dibujar = p.con_cuadro = CIERTO;
    tipo_plano_t t = {};
    t.numero = 1;
    t.lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
    t.lista[0] = p;
    const BOOL grabada = tpl_graba_tipo_plano("OBRA", "/DATOS", "LPL", &t);
    tpl_libera_tipo_plano(&t);
    ASSERT_TRUE(grabada);
    std::filesystem::path fichero;
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("DATOS")))
        if (e.path().extension() == ".LPL") fichero = e.path();
    ASSERT_FALSE(fichero.empty());
    std::string lf = UnidadPrueba::lee(fichero), sin;
    for (char c : lf)
        if (c != '\r') sin += c;
    UnidadPrueba::escribe(fichero, sin);
    s_lista = fichero;
    s_lista_al_entregar = "?";
    prueba_omite(2);   // the production that follows has no job and no beam drawing: their reports let go
    imprplan_planos("BASE", "OBRA", NULL, 0, 0, NULL, "", NULL, NULL, PRG_TRABEX, "/DATOS", BATCH_COMPONER, NULL, fnc);
    EXPECT_EQ(s_entregados, 1);
    EXPECT_NE(s_lista_al_entregar.find("2, 0\t; Tipo de plano y Periferico\r\n"), std::string::npos)
        << s_lista_al_entregar;
}

// The resumption after the beam-drawing program: nothing without the
// table's slot or when it answers that nothing is waiting (asked to clear
// its mark); waiting but without devices: said, 0; with devices it runs on
// the saved list (none here) and answers 1; a program kind of its own
// single plan has no resumption.
int s_preguntas = 0;
int16_t s_borrar = -1, s_espera = 0;
int16_t vuelve(int16_t borrar)
{
    s_preguntas++;
    s_borrar = borrar;
    return s_espera;
}

TEST_F(EntradaPlanos, ReanudacionTrasElProgramaDeVigas)
{
    std::filesystem::create_directories(unidad.en("DATOS"));
    auto lote = [](fncPlanos *f, int32_t prog = PRG_TRABEX) {
        return imprplan_planos_batch(NULL, NULL, NULL, 0, 0, NULL, "", NULL, NULL, prog, "/DATOS", BATCH_COMPONER,
                                     NULL, f);
    };
    EXPECT_EQ(lote(fnc), 0);   // the fixture's table has no slot
    fncPlantas_t *pl = fncplano_crea_fnc_plantas(NULL, NULL, NULL, NULL, entrega, vuelve, NULL, NULL, NULL, NULL,
                                                 NULL, NULL, NULL, sale, NULL);
    fncPlanos *f = fncplano_crea_principal(
        CIERTO, FALSO, pl,
        fncplano_crea_fnc_pilares(NULL, existe_cpu, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                  NULL, NULL, NULL, existe_ds),
        fncplano_crea_fnc_aire_acondicionado(NULL, NULL), fncplano_crea_tabla4(NULL, NULL, NULL, NULL),
        fncplano_crea_fnc_mediciones([](obra_t *, int16_t) -> void * { return NULL; },
                                     [](obra_t *, const void *) -> const void * { return NULL; },
                                     [](void *, obra_t *, int16_t, int16_t, int16_t,
                                        pln_aceros_de_armaduras_predeterminadas_t) {}));
    ASSERT_NE(f, nullptr);
    s_espera = 0;
    EXPECT_EQ(lote(f), 0);
    EXPECT_EQ(s_preguntas, 1);
    EXPECT_EQ(s_borrar, CIERTO);
    s_espera = 1;
    plat_caja_reinicia();
    EXPECT_EQ(lote(f), 0);   // no devices on this drive
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_NE(cajas()[0].find("Sin perifericos"), std::string::npos) << cajas()[0];
    plat_caja_reinicia();
    EXPECT_EQ(lote(f, PRG_TRABEX_ETIQUETAS), 0);
    EXPECT_EQ(cajas().size(), 1u);
    prueba_instala_perifericos(unidad);
    unidad.pon("VELK_IMPRESORAS", prueba_perfil_impresoras(unidad));
    plat_caja_reinicia();
    EXPECT_EQ(lote(f), 1);
    EXPECT_EQ(s_preguntas, 4);
    fncplano_libera(f);
}

}   // namespace

namespace {

// The plan-list suffix of a program kind, as the entries and the frame views
// ask for it: the fixed suffix of a kind without its table; kinds 3 and 14
// by the table's job flags, NULL without the table; a kind outside the
// suite's reported and NULL.
TEST(SufijoListaPlanos, PorTipoDePrograma)
{
    fncPlanos *conEstructura = NULL, *ambos = NULL;
    prueba_informes([&] {   // the tables' own rule reports (no sub-tables) are not this test's
        conEstructura = fncplano_crea_principal(CIERTO, FALSO, NULL, NULL, NULL, NULL, NULL);
        ambos = fncplano_crea_principal(CIERTO, CIERTO, NULL, NULL, NULL, NULL, NULL);
    });
    struct caso_t {
        int32_t prog;
        const fncPlanos *tabla;
        const char *sufijo;   // NULL: none
        size_t informes;
    } casos[] = {
        {PRG_TRABEX_ENVOLVENTES, NULL, "LPN", 0}, {PRG_TRABEX_ETIQUETAS, NULL, "LPQ", 0},
        {PRG_PLORIX, NULL, "LP3", 0},             {PRG_TESTS, NULL, "LPX", 0},
        {PRG_TRABEX, conEstructura, "LPL", 0},    {PRG_TRABEX, ambos, "LPA", 0},
        {PRG_TRABEX, NULL, NULL, 1},              {PRG_TRABEX_PLANTAS, conEstructura, NULL, 0},
        {0, NULL, NULL, 1},                       {PRG_ULTIMO + 1, NULL, NULL, 1},
    };
    for (const caso_t &c : casos) {
        const char *r = "";
        const std::vector<std::string> informes =
            prueba_informes([&] { r = imprplan_ext_lista_planos(c.prog, NULL, c.tabla); });
        if (c.sufijo == NULL)
            EXPECT_EQ(r, nullptr) << c.prog;
        else
            EXPECT_STREQ(r, c.sufijo) << c.prog;
        EXPECT_EQ(informes.size(), c.informes) << c.prog;
    }
    prueba_informes([&] {
        fncplano_libera(conEstructura);
        fncplano_libera(ambos);
    });
}

}  // namespace
