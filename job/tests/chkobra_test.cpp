// Tests of the checks before calculation: one table of jobs that each break
// one check, run in every mode; the order when two checks fail; the edge
// cases of the limits; the questions answered through the boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "chkobra.h"
#include "cajas_obra.h"
#include "plat_caja.h"
#include "chkobra_falso.h"
#include "cpant.h"
#include "datmater.h"
#include "geoobra.h"
#include "murobra.h"
#include "obcarpil.h"
#include "obra_fixture.h"
#include "obracond.h"
#include "obramsg.h"
#include "obrapil.h"
#include "obtramo.h"
#include "piezas.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

int s_llamadas_muros = 0;
BOOL s_respuesta_muros = CIERTO;
BOOL muros_correctos(obra_t *)
{
    s_llamadas_muros++;
    return s_respuesta_muros;
}

// The text of catalog message n up to its first printf field.
std::string cabeza(const char *catalogo, int n)
{
    std::string t = msg_texto(catalogo, (uint16_t)n);
    return t.substr(0, t.find('%'));
}
std::string entpil2(int n) { return cabeza(OBRAMSG_BASE, n); }
std::string entorno(int n) { return cabeza("/usr/VELK/BRALDEN/ENTORNO", n); }

class Comprobaciones : public PruebaObra {
public:
    Comprobaciones() : PruebaObra("chkobra (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        unidad.pon("VELKTEST", "1");   // one-button boxes go to MENSAJES.LST
        prueba_chk_llamadas.clear();
        entpil_servicios_t s = *entpil_servicios();
        s.odib_abre_salida = prueba_chk_abre_salida;
        s.oppilar_marca_referencias_repetidas = prueba_chk_marca_repetidas;
        s.oppilar_marca_referencias_vacias = prueba_chk_marca_vacias;
        s.oppilar_desmarca_elementos = prueba_chk_desmarca;
        entpil_registra_servicios(&s);
        s_llamadas_muros = 0;
        s_respuesta_muros = CIERTO;
        nueva();
    }
    void TearDown() override
    {
        libera();
        PruebaObra::TearDown();
    }
    // The walls first, while the laws they use are still counted.
    void libera()
    {
        for (auto [h, a] : incompatibles_) DatMater.mat_acero[a].hormigon[h].compatibilidad = 1;
        incompatibles_.clear();
        mur_libera_muros_obra(&o);
        obra_libera(&o);
    }
    // A named job of three one-floor groups, every combination group chosen.
    void nueva()
    {
        prueba_obra_grupos(&o, {1, 1, 1});
        o.nombre = cad_duplica("\\OBRAS\\X.q8e");
        o.titulo_1 = cad_duplica("X");
        prueba_todos_los_grupos(o.datosCalc);
    }
    uint16_t pilar(const char *ref, double x, double y)
    {
        pilar_t p;
        obra_pilar_defecto(&o, &p);
        cad_libera(p.ref);
        p.ref = cad_duplica(ref);
        uint16_t i = obra_inserta_pilar(&o, &p, prueba_anyade_punto(o.puntos, x, y));
        obra_libera_pilar(&p, NULL);
        return i;
    }
    // Renames column i (insertion refuses a repeated or blank name).
    void nombra(uint16_t i, const char *ref)
    {
        cad_libera(o.pilar[i].ref);
        o.pilar[i].ref = cad_duplica(ref);
    }
    void carga_horz(uint16_t i, int32_t forma, double z1, double z2, uint16_t cce = 0)
    {
        pilar_t *p = &o.pilar[i];
        auto *c = (carga_horz_pilar_t *)mem_realloc(p->cargaHorz, sizeof(carga_horz_pilar_t) * (p->numCargasHorz + 1u));
        c[p->numCargasHorz] = carga_horz_pilar_t{1, forma, cce, 1.0, z1, z2};
        p->cargaHorz = c;
        p->numCargasHorz++;
    }
    void carga_vert(uint16_t i, uint16_t cce)
    {
        obcarpil_asigna_carga_vert(&o.pilar[i].numCargasVert, (carga_vert_pilar_t **)&o.pilar[i].cargaVert, cce,
                                   (uint16_t)o.asigCCE->numCCE, 5.0, CARGA_N);
    }
    // The columns' bottom and top levels.
    void cotas(uint16_t i, double *zb, double *zt)
    {
        obtramo_cota_inferior_pilar(&o, &o.pilar[i], zb);
        obtramo_cota_superior_pilar(&o, &o.pilar[i], zt);
    }
    muro_t *muro(const char *ref, uint32_t empuje)
    {
        muro_t *m = mur_crea_defecto(0, 1, &o);
        cad_libera(m->referencia);
        m->referencia = cad_duplica(ref);
        m->empujes->indEmpujeIzq = empuje;
        // Laws missing up to the index, within the first floor (niveles
        // sets them).
        while (empuje != EMPMU_NINGUNO && arr_GetNumElementos(o.empujes_terreno) <= empuje)
            arr_AnyadirPuntero(o.empujes_terreno,
                               prueba_ley_empuje(obra_cota_planta(&o, 0), obra_cota_planta(&o, 1)));
        arr_AnyadirPuntero(o.muros, m);
        return m;
    }
    // The levels of law i.
    void niveles(uint32_t i, double abajo, double arriba)
    {
        empuje_terreno_t *e = (empuje_terreno_t *)arr_GetPuntero(o.empujes_terreno, i);
        e->situacion1->cotaRoca = abajo;
        e->situacion1->cotaRelleno = arriba;
    }
    // The messages that f shows: the one-button boxes of the test run and
    // the warnings of the basic library (answered), each after "MENSAJE:".
    std::string mensajes(const std::function<void()> &f)
    {
        const std::filesystem::path lst = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
        std::filesystem::remove(lst);
        plat_caja_reinicia();
        prueba_omite(20);
        f();
        std::string r = UnidadPrueba::lee(lst);
        for (int i = 0; i < plat_caja_num_mostradas(); i++)
            r += std::string("MENSAJE:\r\n") + plat_caja_mostrada(i)->texto + "\r\n";
        plat_caja_reinicia();
        return r;
    }
    // Runs the checks in mode tipo; the messages they show.
    std::string corre(int tipo, BOOL *fallo)
    {
        return mensajes([&] {
            *fallo = obra_comprueba_antes_de_calcular(&o, tipo, (tipo == 0 || tipo == 2) ? muros_correctos : NULL);
        });
    }
    // The warnings of the basic library end a test run unless PARARTEST is
    // set; with it they are boxes, answered.
    void avisos_sin_parar() { unidad.pon("PARARTEST", "1"); }
    // Makes the pair incompatible in the materials record until the job is freed.
    void incompatible(uint16_t horm, uint16_t acero)
    {
        avisos_sin_parar();
        DatMater.mat_acero[acero].hormigon[horm].compatibilidad = 0;
        incompatibles_.push_back({horm, acero});
    }
    obra_t o;

private:
    std::vector<std::pair<uint16_t, uint16_t>> incompatibles_;
};

struct Caso {
    const char *que;
    std::function<void(Comprobaciones *)> rompe;
    std::function<std::string()> mensaje;   // text the failing box holds ("" none of ours)
    std::vector<int> modos;                 // the modes that catch it
    const char *argumento;                  // a text the box shows, or NULL
};

class TablaComprobaciones : public Comprobaciones, public ::testing::WithParamInterface<int> {};

const std::vector<Caso> &casos()
{
    static const std::vector<Caso> c = {
        {"letra de arranque", [](Comprobaciones *t) {
             uint16_t i = t->pilar("P1", 0, 0);
             t->o.pilar[i].cimentacion_o_apeo = 'X';
         },
         [] { return entpil2(1654); }, {1, 2, 3, 4}, "P1"},
        {"pilar a 300.001 m", [](Comprobaciones *t) { t->pilar("P9", 300.001, 0); }, [] { return entorno(675); },
         {1, 2, 3, 4}, "300"},
        {"tramo de 0.04 m",
         [](Comprobaciones *t) {
             uint16_t i = t->pilar("P1", 0, 0);
             tramo_pilar_t *tr = &t->o.pilar[i].planta[0].tramos.tramo[0];
             tr->cota_inferior = tr->cota_superior = -2.96;   // the first storey is 3 m high
         },
         [] { return entpil2(1732); }, {1, 3, 4}, "P1"},
        {"pilares solapados",
         [](Comprobaciones *t) {
             t->pilar("P1", 1, 1);
             t->pilar("P2", 1.1, 1);
         },
         [] { return entorno(674); }, {1, 2, 3, 4}, "P2"},
        {"carga puntual 2 mm bajo el pilar",
         [](Comprobaciones *t) {
             uint16_t i = t->pilar("P1", 0, 0);
             double zb, zt;
             t->cotas(i, &zb, &zt);
             t->carga_horz(i, CARGA_PUNTUAL, zb - 0.002, 0);
         },
         [] { return entpil2(1164); }, {1, 2, 3, 4}, "P1"},
        {"carga en altura de 0.5 mm",
         [](Comprobaciones *t) {
             uint16_t i = t->pilar("P1", 0, 0);
             t->carga_horz(i, CARGA_UNIFORME, 1.0, 1.0005);
         },
         [] { return entpil2(1166); }, {1, 2, 3, 4}, "P1"},
        {"caso de carga 2 con dos casos",
         [](Comprobaciones *t) {
             t->o.asigCCE->numCCE = 2;
             uint16_t i = t->pilar("P1", 0, 0);
             t->carga_horz(i, CARGA_PUNTUAL, 1.0, 0, 2);
         },
         [] { return entpil2(1163); }, {1, 2, 3, 4}, "2 casos"},
        // spacings 200 and 150: neither divides the other; the warning's box
        // is shown (and answered) rather than ending the test run
        {"tabla de pantallas",
         [](Comprobaciones *t) {
             t->o.datosRes.tablaPantV->lista.losas[0].ref.cada = 150;
             setenv("PARARTEST", "1", 1);
         },
         [] { return std::string(); }, {1, 2, 3, 4}, NULL},
        {"nombres repetidos",
         [](Comprobaciones *t) {
             t->pilar("P1", 0, 0);
             t->nombra(t->pilar("P2", 5, 0), "P1");
         },
         [] { return entpil2(1245); }, {1, 2, 3, 4}, NULL},
        {"nombre en blanco", [](Comprobaciones *t) { t->nombra(t->pilar("P1", 0, 0), "  "); }, [] { return entpil2(1265); },
         {1, 2, 3, 4}, NULL},
        {"221 grupos",
         [](Comprobaciones *t) {
             while (t->o.numGrupos < 221) prueba_anyade_grupo(&t->o, 1);
         },
         [] { return entpil2(1773); }, {0, 1, 2, 3, 4}, "220"},
        {"hormigon y acero incompatibles",
         [](Comprobaciones *t) {
             t->incompatible(t->o.planta[1].horm_adicional.indice, t->o.acero_sup_forjados.indice);
         },
         [] { return std::string(); }, {0, 1, 2, 3, 4}, NULL},
        {"viento en x sin anchos",
         [](Comprobaciones *t) {
             t->o.viento.viento = 1;
             t->o.viento.viento_x = CIERTO;
             t->o.viento.viento_y = FALSO;
             for (uint16_t p = 0; p < t->o.numPlantas; p++) t->o.planta[p].anchoVientoX = 0.0;
         },
         [] { return entpil2(1620); }, {0, 1, 2, 3, 4}, NULL},
        // The static RSA code cannot be calculated: the box names it.
        {"norma sismica",
         [](Comprobaciones *t) {
             t->avisos_sin_parar();   // the seismic warnings are the basic library's
             t->o.sismo->sismo = SIS_ESTAT_RSA;
             t->o.sismo->sismo_x = CIERTO;
         },
         [] { return cabeza(SISMO_CATALOGO, 55); }, {0, 1, 2, 3, 4}, NULL},
        // NCSE-94 with a basic acceleration of its own out of range.
        {"datos sismicos",
         [](Comprobaciones *t) {
             t->avisos_sin_parar();
             t->o.sismo->sismo = SIS_NCSE94;
             t->o.sismo->sismo_x = CIERTO;
             t->o.sismo->sismo_NCSE.datos_por_localidad = FALSO;
             t->o.sismo->sismo_NCSE.ab = 0.0;
         },
         [] { return cabeza(SISMO_CATALOGO, 196); }, {0, 1, 2, 3, 4}, NULL},
        {"pilares contra muros", [](Comprobaciones *) { s_respuesta_muros = FALSO; }, [] { return std::string(); },
         {0, 2}, NULL},
        {"empuje 0.0002 m sobre el muro",
         [](Comprobaciones *t) {
             t->muro("M1", 0);
             t->niveles(0, obra_cota_planta(&t->o, 0), obra_cota_planta(&t->o, 1) + 0.0002);
         },
         [] { return entpil2(1761); }, {0, 2}, "M1"},
    };
    return c;
}

TEST_P(TablaComprobaciones, CadaComprobacionEnSusModos)
{
    const Caso &c = casos()[(size_t)GetParam()];
    SCOPED_TRACE(c.que);
    for (int tipo = 0; tipo <= 4; tipo++) {
        SCOPED_TRACE("modo " + std::to_string(tipo));
        libera();
        dmater_libera();
        nueva();
        c.rompe(this);
        BOOL fallo = CIERTO;
        std::string m = corre(tipo, &fallo);
        bool atrapa = std::find(c.modos.begin(), c.modos.end(), tipo) != c.modos.end();
        EXPECT_EQ(fallo != FALSO, atrapa);
        std::string esperado = c.mensaje();
        if (!esperado.empty()) {
            EXPECT_EQ(m.find(esperado) != std::string::npos, atrapa) << m;
            if (atrapa && c.argumento != NULL) {
                EXPECT_NE(m.find(c.argumento), std::string::npos) << m;
            }
        }
        // One message at most: the first failing check stops the rest.
        size_t n = 0;
        for (size_t p = m.find("MENSAJE:"); p != std::string::npos; p = m.find("MENSAJE:", p + 1)) n++;
        EXPECT_LE(n, 1u) << m;
        if (!atrapa) {
            EXPECT_EQ(n, 0u) << m;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pasos, TablaComprobaciones, ::testing::Range(0, (int)casos().size()));

TEST_F(Comprobaciones, ObraSinNombreYObraCorrectaPasan)
{
    BOOL fallo = CIERTO;
    for (int tipo = 0; tipo <= 4; tipo++) {
        EXPECT_EQ(corre(tipo, &fallo), "");
        EXPECT_FALSE(fallo);
    }
    // The callback runs in modes 0 and 2 only.
    EXPECT_EQ(s_llamadas_muros, 2);

    obra_t vacia;
    obra_crea(&vacia, CIERTO, FALSO);
    vacia.planta = NULL;
    prueba_chk_llamadas.clear();
    EXPECT_FALSE(obra_comprueba_antes_de_calcular(&vacia, 1, NULL));
    EXPECT_TRUE(prueba_chk_llamadas.empty());   // nothing at all is checked
    obra_libera(&vacia);
}

TEST_F(Comprobaciones, ElPrimerFalloPorOrden)
{
    // Groups (8) before wind widths (10); a letter (2) before an overlap (4).
    while (o.numGrupos < 221) prueba_anyade_grupo(&o, 1);
    o.viento.viento = 1;
    for (uint16_t p = 0; p < o.numPlantas; p++) o.planta[p].anchoVientoX = o.planta[p].anchoVientoY = 0.0;
    BOOL fallo = FALSO;
    std::string m = corre(3, &fallo);
    EXPECT_TRUE(fallo);
    EXPECT_NE(m.find(entpil2(1773)), std::string::npos) << m;
    EXPECT_EQ(m.find(entpil2(1620)), std::string::npos) << m;

    libera();
    nueva();
    pilar("P1", 1, 1);
    uint16_t i = pilar("P2", 1, 1);
    o.pilar[i].cimentacion_o_apeo = 'Z';
    m = corre(4, &fallo);
    EXPECT_TRUE(fallo);
    EXPECT_NE(m.find(entpil2(1654)), std::string::npos) << m;
    EXPECT_EQ(o.pilar[1].cimentacion_o_apeo, 'A');   // repaired
    m = corre(4, &fallo);                             // now the overlap shows
    EXPECT_NE(m.find(entorno(674)), std::string::npos) << m;

    // Mode 0 neither reports nor repairs the letter.
    libera();
    nueva();
    i = pilar("P1", 0, 0);
    o.pilar[i].cimentacion_o_apeo = 'Z';
    EXPECT_EQ(corre(0, &fallo), "");
    EXPECT_FALSE(fallo);
    EXPECT_EQ(o.pilar[0].cimentacion_o_apeo, 'Z');
}

TEST_F(Comprobaciones, BordesDeLosLimites)
{
    BOOL fallo = CIERTO;
    uint16_t c = pilar("P1", 300.0, -300.0);   // exactly 300 m passes
    tramo_pilar_t *tr = &o.pilar[c].planta[0].tramos.tramo[0];
    tr->cota_inferior = tr->cota_superior = -2.94;   // a span of 0.06 m passes
    uint16_t i = pilar("P2", 0, 0);
    double zb, zt;
    cotas(i, &zb, &zt);
    carga_horz(i, CARGA_PUNTUAL, zb - 0.0005, 0);      // 0.5 mm below passes
    carga_horz(i, CARGA_UNIFORME, zt - 0.002, zt);     // ends 2 mm apart pass
    o.asigCCE->numCCE = 1;
    carga_vert(i, 0);
    while (o.numGrupos < 220) prueba_anyade_grupo(&o, 1);
    EXPECT_EQ(corre(3, &fallo), "");
    EXPECT_FALSE(fallo);
    // Wind with neither direction needs no widths (the floors kept low, so
    // that no code's height is passed).
    libera();
    nueva();
    o.viento.viento = 1;
    o.viento.viento_x = o.viento.viento_y = FALSO;
    for (uint16_t p = 0; p < o.numPlantas; p++) {
        o.planta[p].anchoVientoX = o.planta[p].anchoVientoY = 0.0;
        o.planta[p].altura = 0.01;
    }
    obra_actualiza_niveles(&o);
    EXPECT_EQ(corre(3, &fallo), "");
    EXPECT_FALSE(fallo);

    // Without any column load the load cases are never checked.
    libera();
    nueva();
    o.asigCCE->numCCE = 0;
    pilar("P1", 0, 0);
    EXPECT_EQ(corre(1, &fallo).find(entpil2(1163)), std::string::npos);

    // A vertical load of case 1 with one case: shows 1 and 2.
    o.asigCCE->numCCE = 1;
    carga_vert(0, 0);
    ((carga_vert_pilar_t *)o.pilar[0].cargaVert)[0].cce = 1;
    std::string m = corre(1, &fallo);
    EXPECT_TRUE(fallo);
    EXPECT_NE(m.find(entpil2(1163)), std::string::npos) << m;
}

TEST_F(Comprobaciones, DosMurosConEmpujesFuera)
{
    muro("M1", 0);
    muro("M2", 0);
    muro("M3", EMPMU_NINGUNO);
    niveles(0, obra_cota_planta(&o, 0) - 0.0002, obra_cota_planta(&o, 1));
    BOOL fallo = FALSO;
    std::string m = corre(2, &fallo);
    EXPECT_TRUE(fallo);
    EXPECT_NE(m.find(entpil2(1760)), std::string::npos) << m;
    EXPECT_NE(m.find("M1"), std::string::npos) << m;
    EXPECT_NE(m.find("M2"), std::string::npos) << m;
    EXPECT_EQ(m.find("M3"), std::string::npos) << m;
    niveles(0, obra_cota_planta(&o, 0) - 0.00005, obra_cota_planta(&o, 1) + 0.00005);
    EXPECT_EQ(corre(2, &fallo), "");
    EXPECT_FALSE(fallo);
}

TEST_F(Comprobaciones, ParesDeMaterialesEnSuOrden)
{
    auto materiales = [&](BOOL *fallo) { return mensajes([&] { *fallo = obra_comprueba_materiales(&o); }); };
    BOOL fallo = CIERTO;
    EXPECT_EQ(materiales(&fallo), "");
    EXPECT_FALSE(fallo);

    // The last floor's additional concrete made another one, incompatible
    // with the column bars: that pair fails.
    ASSERT_GE(DatMater.numHorms, 2);
    const uint16_t c1 = o.horm_forjados_cimentacion.indice;
    const uint16_t c2 = (uint16_t)(c1 == 0 ? 1 : 0);
    o.planta[2].horm_adicional.indice = c2;
    incompatible(c2, o.acero_barras_pilares.indice);
    std::string m = materiales(&fallo);
    EXPECT_TRUE(fallo);
    EXPECT_NE(m.find(DatMater.hormigon[c2].nombre), std::string::npos) << m;
    EXPECT_NE(m.find(DatMater.acero[o.acero_barras_pilares.indice].nombre), std::string::npos) << m;

    // The foundation slabs' concrete against their top steel comes before
    // any floor: only that pair is reported.
    incompatible(c1, o.acero_sup_losas_cimentacion.indice);
    m = materiales(&fallo);
    EXPECT_TRUE(fallo);
    EXPECT_NE(m.find(DatMater.hormigon[c1].nombre), std::string::npos) << m;
    EXPECT_EQ(m.find(DatMater.hormigon[c2].nombre), std::string::npos) << m;
    size_t n = 0;
    for (size_t q = m.find("MENSAJE:"); q != std::string::npos; q = m.find("MENSAJE:", q + 1)) n++;
    EXPECT_EQ(n, 1u) << m;
}

// The questions: answered through the boxes.
class PreguntasComprobaciones : public Comprobaciones {
protected:
    void SetUp() override
    {
        Comprobaciones::SetUp();
        ventanas_arranca();
    }
    void TearDown() override
    {
        ventanas_para();
        Comprobaciones::TearDown();
    }
};

TEST_F(PreguntasComprobaciones, AlturaDeVientoYObraSinPlantas)
{
    // Floors of 40 m pass the 90 m of code 1: the second button stops.
    o.viento.viento = 1;
    for (uint16_t p = 0; p < o.numPlantas; p++) {
        o.planta[p].altura = 40.0;
        o.planta[p].anchoVientoX = o.planta[p].anchoVientoY = 10.0;
    }
    obra_actualiza_niveles(&o);
    BOOL fallo = FALSO;
    cajas_teclas() = {PLAT_VK_ESCAPE};
    corre(3, &fallo);
    EXPECT_TRUE(fallo);
    EXPECT_EQ(cajas_vistas(), 1);
    cajas_teclas() = {PLAT_VK_RETURN};   // the first goes on
    corre(3, &fallo);
    EXPECT_FALSE(fallo);
    EXPECT_EQ(cajas_vistas(), 2);
    o.planta[2].altura = 10.0;           // 90 m exactly: no question
    obra_actualiza_niveles(&o);
    corre(3, &fallo);
    EXPECT_FALSE(fallo);
    EXPECT_EQ(cajas_vistas(), 2);

    // A structure job without floors asks in mode 1 only; no stops.
    obra_t vacia;
    obra_crea(&vacia, CIERTO, FALSO);
    vacia.nombre = cad_duplica("\\OBRAS\\V.q8e");
    vacia.titulo_1 = cad_duplica("V");
    prueba_todos_los_grupos(vacia.datosCalc);
    cajas_teclas() = {PLAT_VK_ESCAPE};
    EXPECT_TRUE(obra_comprueba_antes_de_calcular(&vacia, 1, NULL));
    EXPECT_EQ(cajas_vistas(), 3);
    cajas_teclas() = {PLAT_VK_RETURN};
    EXPECT_FALSE(obra_comprueba_antes_de_calcular(&vacia, 1, NULL));
    EXPECT_FALSE(obra_comprueba_antes_de_calcular(&vacia, 3, NULL));
    EXPECT_EQ(cajas_vistas(), 4);
    obra_libera(&vacia);
}

TEST_F(PreguntasComprobaciones, GruposDeCombinacionFueraDeUnaPrueba)
{
    o.datosCalc->grupoCmbAceroLam = 0;   // no rolled-steel group chosen
    BOOL fallo = FALSO;
    corre(4, &fallo);
    EXPECT_FALSE(fallo);          // a test run does not ask for them
    EXPECT_EQ(cajas_vistas(), 0);
    unidad.quita("VELKTEST");
    cajas_teclas() = {PLAT_VK_RETURN};
    corre(4, &fallo);
    EXPECT_TRUE(fallo);
    EXPECT_EQ(cajas_vistas(), 1);
    o.datosCalc->grupoCmbAceroLam = 2;
    corre(4, &fallo);
    EXPECT_FALSE(fallo);
    EXPECT_EQ(cajas_vistas(), 1);
}

}  // namespace

// A repeated or a blank reference is marked through the column-entry mode's
// registered services, its box shown, and the marks taken off again; with
// the slots empty the check still fails with its box.
TEST_F(Comprobaciones, LasReferenciasSeMarcanPorLosServiciosRegistrados)
{
    struct {
        const char *que;
        const char *segundo;   // the second column's reference
        const char *marca;
        int mensaje;
    } casos[] = {{"repetida", "P1", "marca repetidos", 1245}, {"en blanco", "  ", "marca en blanco", 1265}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        libera();
        dmater_libera();
        nueva();
        pilar("P1", 0, 0);
        nombra(pilar("P2", 5, 0), c.segundo);
        prueba_chk_llamadas.clear();
        BOOL fallo = FALSO;
        const std::string m = corre(1, &fallo);
        EXPECT_TRUE(fallo);
        EXPECT_NE(m.find(entpil2(c.mensaje)), std::string::npos) << m;
        const std::vector<std::string> marcas(prueba_chk_llamadas.begin(), prueba_chk_llamadas.end());
        auto a = std::find(marcas.begin(), marcas.end(), c.marca);
        auto d = std::find(marcas.begin(), marcas.end(), "desmarca");
        EXPECT_TRUE(a != marcas.end() && d != marcas.end() && a < d);
    }
    entpil_servicios_t s = *entpil_servicios();
    s.oppilar_marca_referencias_repetidas = NULL;
    s.oppilar_desmarca_elementos = NULL;
    entpil_registra_servicios(&s);
    libera();
    dmater_libera();
    nueva();
    pilar("P1", 0, 0);
    nombra(pilar("P2", 5, 0), "P1");
    prueba_chk_llamadas.clear();
    BOOL fallo = FALSO;
    EXPECT_NE(corre(1, &fallo).find(entpil2(1245)), std::string::npos);
    EXPECT_TRUE(fallo);
}
