// Tests of the insertion, deletion, split and join of floors and groups on
// a job with its floor-group files and DATOS.OBR on the drive: the groups
// and floors, the element ranges, the files and the inclined beams after
// each, the refusals, and a failing file move undone.
#include "dlgplant.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "datosobr.h"
#include "datsismo.h"
#include "geoobra.h"
#include "obra.h"
#include "obrafich.h"
#include "obragrup.h"
#include "obranom.h"
#include "obrapath.h"
#include "obrapil.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_pilares_obra.h"
#include "recurgen.h"
#include "velkmsg.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkidx.h"
#include "idxdatos.h"
#include "prueba_miembro.h"
#include "vigfich.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class Dlgplant : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
        msg_selecciona_catalogo(nullptr, -1);
        res_InicRecursos("/usr/VELK/Q8W/ENTPIL2", 1);
        nueva();
    }
    // A new empty job of its own name (its files apart from the last one's).
    void nueva()
    {
        if (o.nombre != NULL) obra_libera(&o);
        o = obra_t{};
        obra_crea(&o, CIERTO, FALSO);
        char r[VELK_MAX_PATH];
        obra_nombre_fichero(NULL, ("CASA" + std::to_string(++m_obras)).c_str(), CIERTO, FALSO, r, sizeof r);
        o.nombre = cad_duplica(r);
        o.titulo_1 = cad_duplica("Casa");
    }
    int m_obras = 0;
    void TearDown() override
    {
        obra_libera(&o);
        res_ReiniciaModulo();
        PruebaObra::TearDown();
    }
    // Groups of the given floor counts, each group's files holding its number.
    void grupos(std::initializer_list<uint16_t> n)
    {
        for (uint16_t k : n) prueba_grupo_de_plantas(&o, k);
        for (uint16_t g = 1; g <= o.numGrupos; g++) pon_fichero(g, "g" + std::to_string(g));
    }
    uint16_t pilar(const char *ref, uint16_t gpi, uint16_t gpf, double x)
    {
        return prueba_pilar_en_grupos(&o, ref, gpi, gpf, x, 0.0);
    }
    std::string fichero(uint16_t g, bool pln) const
    {
        char n[16];
        snprintf(n, sizeof n, pln ? "GR%03u.PLN" : "GR%03u.FUS", (unsigned)g);
        char *r = pln ? opath_fichero_dat(o.nombre, n) : opath_fichero_tmp(o.nombre, n);
        std::string s = r;
        cad_libera(r);
        return s;
    }
    static std::string sistema(const std::string &ruta)
    {
        char s[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta.c_str(), s);
        return s;
    }
    void pon_fichero(uint16_t g, const std::string &texto)
    {
        for (bool pln : {true, false}) {
            vdir_crea_directorios_de_fichero(fichero(g, pln).c_str());
            FILE *f = lc_fopen(fichero(g, pln).c_str(), "wb", "dlgplant_test", __LINE__);
            fputs(texto.c_str(), f);
            lc_fclose(f);
        }
    }
    // "g1 g1 g2 ..." : each group's plan file and whether the drawing agrees
    // ("?" when they differ); "-" for a missing file; one past the last group
    // must be missing.
    std::string ficheros() const
    {
        std::string r;
        for (uint16_t g = 1; g <= o.numGrupos + 1; g++) {
            std::string pln = lee(fichero(g, true)), fus = lee(fichero(g, false));
            r += (r.empty() ? "" : " ") + pln + (pln == fus ? "" : "?");
        }
        return r;
    }
    static std::string lee(const std::string &ruta)
    {
        if (!vdir_existe_fichero(ruta.c_str())) return "-";
        return UnidadPrueba::lee(sistema(ruta));
    }
    std::string plantas_de_grupos() const
    {
        std::string r;
        for (uint16_t g = 0; g < o.numGrupos; g++) r += (g ? "," : "") + std::to_string(o.grupo[g].numPlantas);
        return r;
    }
    // The inclined beams of DATOS.OBR, (grIni, grFin) each.
    void vigas(std::vector<std::pair<uint16_t, uint16_t>> v)
    {
        datos_obra_t d{};
        d.numPlantas = o.numPlantas;
        d.numGrupos = o.numGrupos;
        d.numVigasIncl = (uint16_t)v.size();
        d.vigasIncl = (viga_incl_t *)mem_calloc(v.size(), sizeof(viga_incl_t));
        for (size_t i = 0; i < v.size(); i++) {
            d.vigasIncl[i].grIni = v[i].first;
            d.vigasIncl[i].grFin = v[i].second;
            d.vigasIncl[i].id = (uint16_t)(i + 1);
            d.vigasIncl[i].xIni = d.vigasIncl[i].yIni = d.vigasIncl[i].zIni = 0.0;
        }
        fvi_graba(o.nombre, &d);
        fvi_libera(&d);
    }
    std::vector<std::pair<uint16_t, uint16_t>> vigas_grabadas()
    {
        datos_obra_t d{};
        std::vector<std::pair<uint16_t, uint16_t>> v;
        if (!fvi_lee(o.nombre, &d)) return v;
        for (uint16_t i = 0; i < d.numVigasIncl; i++) v.push_back({d.vigasIncl[i].grIni, d.vigasIncl[i].grFin});
        EXPECT_EQ(d.numGrupos, o.numGrupos);
        fvi_libera(&d);
        return v;
    }
    // Stored beam frames of the job (the group count's key).
    void porticos()
    {
        opath_crea_carpeta(o.nombre, "RES");
        char *n = vig_nombre_fichero_porticos(o.nombre);
        idx_crea_fichero(n, 8);
        idx_fichero_t *f = idx_abre(n, IDX_FICH_ESCRITURA, FALSO);
        idx_datos_t *d = idx_crea_datos(8);
        idx_graba_ushort(o.numGrupos, d);
        char *clave = idx_clave_rellena(f, "NUMGRPOS");
        idx_graba_datos(f, clave, d);
        cad_libera(clave);
        idx_cierra_abierto(f);
        cad_libera(n);
    }
    // Inserts n floors of 2.5 m named "N1", "N2", ...
    BOOL inserta(uint16_t abajo, int modo, uint16_t n, const char *nombre = NULL)
    {
        std::vector<planta_t> p(n);
        std::vector<std::string> nombres;
        for (uint16_t i = 0; i < n; i++) {
            p[i] = planta_t{};
            p[i].altura = 2.5;
            p[i].horm_pilares_y_pantallas = o.horm_pilares_y_pantallas;
            p[i].horm_adicional = o.horm_adicional;
            p[i].coefPilaresHorm[0] = p[i].coefPilaresHorm[1] = 1.0;
            nombres.push_back("N" + std::to_string(i + 1));
        }
        for (uint16_t i = 0; i < n; i++) p[i].nombrePlanta = (char *)nombres[i].c_str();
        dlgplant_insercion_t d{n, p.data(), nombre, NULL, NULL, NULL};
        return dlgplant_aplica_insercion(&o, abajo, modo, &d);
    }
    obra_t o{};
};

/* ---------------------------------------------------------------- insertion */

struct CasoInsercion {
    const char *nombre;
    std::initializer_list<uint16_t> grupos;
    uint16_t abajo;
    int modo;
    uint16_t n;
    const char *plantas;    // floors of each group after
    const char *ficheros;   // the group files after
    uint16_t gpi, gpf;      // the range after of a column from group 1 to the top group
};

TEST_F(Dlgplant, LaInsercionMueveGruposFicherosYRangos)
{
    const CasoInsercion casos[] = {
        {"sueltas arriba", {1, 3, 1}, 5, INSPL_SUELTAS, 2, "1,3,1,1,1", "g1 g2 g3 g3 g3 -", 1, 3},
        {"sueltas en la cimentacion", {1, 3, 1}, 0, INSPL_SUELTAS, 2, "1,1,1,3,1", "g1 g1 g1 g2 g3 -", 3, 5},
        {"sueltas entre grupos", {1, 3, 1}, 1, INSPL_SUELTAS, 1, "1,1,3,1", "g1 g1 g2 g3 -", 1, 4},
        {"un grupo entre grupos", {1, 3, 1}, 4, INSPL_AGRUP_ENTRE_SI, 3, "1,3,3,1", "g1 g2 g2 g3 -", 1, 4},
        {"en el grupo de arriba", {1, 3, 1}, 1, INSPL_AGRUP_ARRIBA, 2, "1,5,1", "g1 g2 g3 -", 1, 3},
        {"en el grupo de abajo", {1, 3, 1}, 4, INSPL_AGRUP_ABAJO, 1, "1,4,1", "g1 g2 g3 -", 1, 3},
        {"dentro de un grupo de tres", {1, 3, 1}, 2, INSPL_DENTRO_GRUPO, 2, "1,5,1", "g1 g2 g3 -", 1, 3},
    };
    for (const CasoInsercion &c : casos) {
        SCOPED_TRACE(c.nombre);
        nueva();
        grupos(c.grupos);
        const uint16_t p = pilar("P1", 1, 3, 0.0);
        const uint16_t antes = o.pilar[p].numPlantas;
        ASSERT_TRUE(inserta(c.abajo, c.modo, c.n));
        EXPECT_EQ(plantas_de_grupos(), c.plantas);
        EXPECT_EQ(ficheros(), c.ficheros);
        EXPECT_EQ(o.pilar[p].gpi, c.gpi);
        EXPECT_EQ(o.pilar[p].gpf, c.gpf);
        // the column spans the new floors that lie inside its range
        const bool dentro = c.abajo >= 1 && c.abajo < 5 && c.modo != INSPL_SUELTAS && c.modo != INSPL_AGRUP_ENTRE_SI;
        const bool entre = c.abajo >= 1 && c.abajo < 5;
        EXPECT_EQ(o.pilar[p].numPlantas, antes + (entre || dentro ? c.n : 0));
        char *nombre = obra_nombre_planta(&o, (uint16_t)(c.abajo + 1));
        EXPECT_STREQ(nombre, "N1");
        cad_libera(nombre);
        EXPECT_EQ(prueba_invariantes_obra(&o), "");
    }
}

// The wind values of the new floors: those of the group's floor they join,
// or between two floors the larger of each (the upper on a tie).
TEST_F(Dlgplant, ElVientoDeLasPlantasNuevasVieneDeSusVecinas)
{
    const struct {
        int modo;
        uint16_t abajo;
        double x, y;
    } casos[] = {
        {INSPL_DENTRO_GRUPO, 2, 3.0, 5.0},   // floors 2 (2, 5) and 3 (3, 4)
        {INSPL_AGRUP_ARRIBA, 1, 2.0, 5.0},   // floor 2 above
        {INSPL_AGRUP_ABAJO, 4, 4.0, 3.0},    // floor 4 below
        {INSPL_SUELTAS, 5, 5.0, 2.0},        // on top: the top floor
        {INSPL_SUELTAS, 0, 1.0, 6.0},        // on the foundation: floor 1
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.modo << " " << c.abajo);
        nueva();
        grupos({1, 3, 1});
        for (uint16_t i = 0; i < o.numPlantas; i++) {
            o.planta[i].anchoVientoX = 1.0 + i;
            o.planta[i].anchoVientoY = 6.0 - i;
        }
        ASSERT_TRUE(inserta(c.abajo, c.modo, 1));
        EXPECT_EQ(o.planta[c.abajo].anchoVientoX, c.x);
        EXPECT_EQ(o.planta[c.abajo].anchoVientoY, c.y);
    }
}

// The defaults shown for new floors and groups.
TEST_F(Dlgplant, LosDatosPorDefectoDeLasPlantasYGruposNuevos)
{
    planta_t p{};
    o.horm_pilares_y_pantallas.indice = 1;
    o.coefPilaresHorm[0] = 0.7;
    o.coefPilaresHorm[1] = 0.9;
    dlgplant_plantilla_planta(&o, 0, &p);   // no floors: the job's
    EXPECT_EQ(p.horm_pilares_y_pantallas.indice, 1);
    EXPECT_EQ(p.coefPilaresHorm[1], 0.9);
    double s = -1, m = -1;
    EXPECT_FALSE(dlgplant_plantilla_grupo(&o, 0, &s, &m));

    grupos({1, 1, 1});
    const uint16_t indices[3] = {1, 0, 0};
    const double coef[3][2] = {{1.0, 1.0}, {2.0, 0.5}, {0.5, 2.0}};   // products 1, 1, 1
    for (uint16_t i = 0; i < 3; i++) {
        o.planta[i].horm_pilares_y_pantallas.indice = indices[i];
        o.planta[i].horm_adicional.indice = (uint16_t)(2 - i);
        o.planta[i].coefPilaresHorm[0] = coef[i][0];
        o.planta[i].coefPilaresHorm[1] = coef[i][1];
        o.planta[i].coefPilaresAcero[0] = o.planta[i].coefPilaresAcero[1] = 1.0 + i;
        o.grupo[i].sobrecargaUso = 0.1 * (i + 1);
        o.grupo[i].cargasMuertas = 0.2 * (i + 1);
    }
    const struct {
        uint16_t abajo;
        uint16_t horm, adicional;
        double coefHorm0, coefAcero0;
        uint16_t de;   // the floor (0-based) whose concrete record is taken
    } casos[] = {
        {0, 1, 2, 1.0, 1.0, 0},   // at the bottom: floor 1's
        {3, 0, 0, 0.5, 3.0, 2},   // on top: floor 3's
        {1, 0, 1, 2.0, 1.0, 1},   // between 1 and 2: smaller index, smaller product; the upper's on a tie
        {2, 0, 0, 0.5, 2.0, 2},   // between 2 and 3: equal indices and products: the upper's
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.abajo);
        planta_t q{};
        dlgplant_plantilla_planta(&o, c.abajo, &q);
        EXPECT_EQ(q.horm_pilares_y_pantallas.indice, c.horm);
        EXPECT_EQ(q.horm_adicional.indice, c.adicional);
        EXPECT_EQ(q.coefPilaresHorm[0], c.coefHorm0);
        EXPECT_EQ(q.coefPilaresAcero[0], c.coefAcero0);
        EXPECT_EQ(q.horm_pilares_y_pantallas.nombre, o.planta[c.de].horm_pilares_y_pantallas.nombre);
    }
    ASSERT_TRUE(dlgplant_plantilla_grupo(&o, 1, &s, &m));   // between groups 1 and 2: the means
    EXPECT_NEAR(s, 0.15, 1e-12);
    EXPECT_NEAR(m, 0.30, 1e-12);
    ASSERT_TRUE(dlgplant_plantilla_grupo(&o, 0, &s, &m));   // at the bottom: group 1's
    EXPECT_NEAR(s, 0.1, 1e-12);
    ASSERT_TRUE(dlgplant_plantilla_grupo(&o, 3, &s, &m));   // on top: group 3's
    EXPECT_NEAR(m, 0.6, 1e-12);
}

TEST_F(Dlgplant, LosModosOfrecidosDependenDeLoQueNaceOMuereEnLosGrupos)
{
    grupos({1, 1, 1, 3});
    uint16_t ga = 0;
    BOOL dentro = FALSO, m[4];
    dlgplant_modos_posibles(&o, NULL, 1, &ga, &dentro, m);
    EXPECT_EQ(ga, 1);
    EXPECT_FALSE(dentro);
    EXPECT_TRUE(m[INSPL_SUELTAS] && m[INSPL_AGRUP_ENTRE_SI] && m[INSPL_AGRUP_ARRIBA] && m[INSPL_AGRUP_ABAJO]);
    pilar("P1", 0, 1, 0.0);   // ends in the lower group
    pilar("P2", 2, 3, 5.0);   // starts in the upper one
    dlgplant_modos_posibles(&o, NULL, 1, &ga, &dentro, m);
    EXPECT_TRUE(m[INSPL_SUELTAS] && m[INSPL_AGRUP_ENTRE_SI]);
    EXPECT_FALSE(m[INSPL_AGRUP_ARRIBA] || m[INSPL_AGRUP_ABAJO]);
    dlgplant_modos_posibles(&o, NULL, 4, &ga, &dentro, m);   // inside the group of three
    EXPECT_TRUE(dentro);
    EXPECT_EQ(ga, 4);
    // a mode not offered there is refused, the job unchanged
    const auto cajas = prueba_informes([&] { EXPECT_FALSE(inserta(1, INSPL_AGRUP_ARRIBA, 1)); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(plantas_de_grupos(), "1,1,1,3");
}

TEST_F(Dlgplant, UnGrupoDeUnaPlantaNoGuardaNombreYLosRangosDeVigasSuben)
{
    grupos({1, 1, 1});
    vigas({{2, 3}, {USHRT_MAX, USHRT_MAX}, {1, 2}});
    porticos();
    ASSERT_TRUE(inserta(2, INSPL_SUELTAS, 2));
    EXPECT_FALSE(vig_hay_porticos_obra(&o));   // the frames no longer fit the groups
    EXPECT_EQ(vigas_grabadas(), (std::vector<std::pair<uint16_t, uint16_t>>{{2, 5}, {USHRT_MAX, USHRT_MAX}, {1, 2}}));
    ASSERT_TRUE(inserta(0, INSPL_AGRUP_ENTRE_SI, 1, "Sotano"));
    EXPECT_EQ(o.grupo[0].nombreGrupo, nullptr);
    ASSERT_TRUE(inserta(0, INSPL_AGRUP_ENTRE_SI, 2, "Sotanos"));
    EXPECT_STREQ(o.grupo[0].nombreGrupo, "Sotanos");
    EXPECT_EQ(vigas_grabadas(), (std::vector<std::pair<uint16_t, uint16_t>>{{4, 7}, {USHRT_MAX, USHRT_MAX}, {3, 4}}));
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

TEST_F(Dlgplant, LaPrimeraPlantaDeUnaObraVaciaYElLimiteDeGrupos)
{
    ASSERT_TRUE(inserta(0, INSPL_SUELTAS, 1));
    EXPECT_EQ(plantas_de_grupos(), "1");
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
    for (uint16_t g = 1; g < DLGPLANT_MAX_GRUPOS - 1; g++) prueba_grupo_de_plantas(&o, 1);
    ASSERT_EQ(o.numGrupos, DLGPLANT_MAX_GRUPOS - 1);
    const auto cajas = prueba_informes([&] { EXPECT_FALSE(inserta(o.numPlantas, INSPL_SUELTAS, 2)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("220"), std::string::npos) << cajas[0];
    EXPECT_EQ(o.numGrupos, DLGPLANT_MAX_GRUPOS - 1);
    EXPECT_TRUE(inserta(o.numPlantas, INSPL_SUELTAS, 1));   // up to the limit
    EXPECT_EQ(o.numGrupos, DLGPLANT_MAX_GRUPOS);
}

TEST_F(Dlgplant, UnDatosObrDanadoSeNombraYNadaCambia)
{
    grupos({1, 1});
    vigas({{1, 9}});
    porticos();
    const std::string antes = ficheros();
    const auto cajas = prueba_informes([&] { EXPECT_FALSE(inserta(1, INSPL_SUELTAS, 1)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("DATOS.OBR"), std::string::npos) << cajas[0];
    EXPECT_EQ(plantas_de_grupos(), "1,1");
    EXPECT_EQ(ficheros(), antes);
    EXPECT_EQ(vigas_grabadas(), (std::vector<std::pair<uint16_t, uint16_t>>{{1, 9}}));
    EXPECT_TRUE(vig_hay_porticos_obra(&o));   // a refused change keeps the frames
}

TEST_F(Dlgplant, UnFicheroQueNoSePuedeMoverDeshaceLoHechoYNoCambiaLaObra)
{
    grupos({1, 1, 1});
    // a stale drawing of group 5 cannot be set aside: a folder that is not
    // empty stands where it would go
    FILE *f = fopen(sistema(fichero(5, false)).c_str(), "wb");
    fclose(f);
    const std::string estorbo = sistema(fichero(5, false)) + ".BOR";
    std::filesystem::create_directories(estorbo);
    f = fopen((estorbo + "/x").c_str(), "wb");
    fclose(f);
    porticos();
    const std::string antes = ficheros();
    const auto cajas = prueba_informes([&] { EXPECT_FALSE(inserta(1, INSPL_SUELTAS, 2)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("GR005.FUS"), std::string::npos) << cajas[0];
    EXPECT_TRUE(vig_hay_porticos_obra(&o));
    EXPECT_EQ(plantas_de_grupos(), "1,1,1");
    EXPECT_EQ(ficheros(), antes);
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

/* ---------------------------------------------------------------- deletion */

TEST_F(Dlgplant, BorrarUnGrupoEnteroQuitaPrimeroSusPlantasYLuegoElGrupo)
{
    grupos({1, 3, 1, 1});
    obra_pon_nombre_grupo(&o, 2, "Viviendas");
    const uint16_t p = pilar("P1", 0, 4, 0.0);
    std::vector<BOOL> m(o.numPlantas, FALSO);
    m[1] = m[2] = m[3] = CIERTO;   // the three floors of group 2
    dlgplant_borra_plantas(&o, m.data(), CIERTO);
    EXPECT_EQ(plantas_de_grupos(), "1,1,1");
    EXPECT_EQ(ficheros(), "g1 g3 g4 -");
    EXPECT_EQ(o.pilar[p].gpf, 3);
    EXPECT_EQ(o.pilar[p].numPlantas, 3);
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

TEST_F(Dlgplant, BorrarUnGrupoDeUnaPlantaCierraLosRangos)
{
    grupos({1, 1, 1, 1});
    pilar("A", 1, 3, 0.0);   // starts in group 1: starts at the former group 2 after
    pilar("B", 0, 1, 5.0);   // only through group 1: goes
    pilar("C", 1, 2, 9.0);   // the same
    std::vector<BOOL> m(o.numPlantas, FALSO);
    m[0] = CIERTO;
    dlgplant_borra_plantas(&o, m.data(), CIERTO);
    ASSERT_EQ(o.numPilares, 1);
    EXPECT_STREQ(o.pilar[0].ref, "A");
    EXPECT_EQ(o.pilar[0].gpi, 1);
    EXPECT_EQ(o.pilar[0].gpf, 2);
    EXPECT_EQ(ficheros(), "g2 g3 g4 -");
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

TEST_F(Dlgplant, LasVigasInclinadasDeUnGrupoBorradoSeAvisanUnaVezSoloDesdeElMenu)
{
    for (BOOL avisar : {CIERTO, FALSO}) {
        SCOPED_TRACE(avisar);
        nueva();
        grupos({1, 1, 1, 1});
        obra_pon_nombre_grupo_o_planta(&o, 2, "Entreplanta");
        vigas({{2, 3}, {1, 2}, {3, 4}, {USHRT_MAX, USHRT_MAX}});
        std::vector<BOOL> m(o.numPlantas, FALSO);
        m[1] = CIERTO;
        const auto cajas = prueba_informes([&] { dlgplant_borra_plantas(&o, m.data(), avisar); });
        ASSERT_EQ(cajas.size(), avisar ? 1u : 0u);
        if (avisar) {
            EXPECT_NE(cajas[0].find("Entreplanta"), std::string::npos) << cajas[0];
        }
        EXPECT_EQ(vigas_grabadas(), (std::vector<std::pair<uint16_t, uint16_t>>{
                                        {USHRT_MAX, USHRT_MAX}, {USHRT_MAX, USHRT_MAX}, {2, 3}, {USHRT_MAX, USHRT_MAX}}));
    }
}

// A deletion that leaves a steel storey the first of a column needs the
// default base plate of its piece; while the program has none (the plate
// answer NULL) the column is named and nothing is deleted.  Groups 1 | 2 |
// 3 4 5 | 6, a column from group 1 standing on floor 1: its storeys on
// floors 2 to 6 rectangle, steel, circle, rectangle, rectangle.
TEST_F(Dlgplant, BorrarPlantasQueDejanElAceroPrimeroSinPlacaSeRehusa)
{
    struct Caso {
        std::vector<uint16_t> plantas;   // the floors deleted
        int primera;                     // the kind of the column's first storey after
    };
    const Caso casos[] = {
        {{2}, DESCPIEZ_METALICA},               // the storey below floor 2 goes
        {{1}, DESCPIEZ_METALICA},               // the floor it stands on: its lowest storey goes
        {{3}, DESCPIEZ_HORMIGON_RECTANGULAR},   // the steel storey goes, the first stays
        {{2, 3}, DESCPIEZ_HORMIGON_CIRCULAR},
        {{3, 4}, DESCPIEZ_HORMIGON_RECTANGULAR},
    };
    for (bool placas : {true}) {   // a steel start always gets default plate data
        for (const Caso &c : casos) {
            SCOPED_TRACE(testing::Message() << "placas " << placas << " primera planta borrada " << c.plantas[0]);
            nueva();
            grupos({1, 1, 3, 1});
            const uint16_t h = pilar("P1", 1, 4, 0.0);
            pilar_t *p = &o.pilar[h];
            ASSERT_EQ(p->numPlantas, 5);
            descpiez_libera(p->planta[1].pieza, NULL);
            p->planta[1].pieza = prueba_pieza_cuadrada(0.2);
            descpiez_libera(p->planta[2].pieza, NULL);
            p->planta[2].pieza = descpiez_crea_hormigon_circular(0.4);
            std::vector<BOOL> m(o.numPlantas, FALSO);
            for (uint16_t f : c.plantas) m[f - 1] = CIERTO;
            const bool rehusado = !placas && c.primera == DESCPIEZ_METALICA;
            const auto cajas = prueba_informes([&] { dlgplant_borra_plantas(&o, m.data(), CIERTO); });
            if (rehusado) {
                ASSERT_EQ(cajas.size(), 1u);
                EXPECT_NE(cajas[0].find("P1"), std::string::npos) << cajas[0];
                EXPECT_NE(cajas[0].find("No se borran las plantas"), std::string::npos) << cajas[0];
                EXPECT_EQ(o.numPlantas, 6);
                EXPECT_EQ(plantas_de_grupos(), "1,1,3,1");
                EXPECT_EQ(ficheros(), "g1 g2 g3 g4 -");
                EXPECT_EQ(o.pilar[h].numPlantas, 5);
            } else {
                EXPECT_EQ(cajas.size(), 0u);
                EXPECT_EQ(o.numPlantas, 6 - c.plantas.size());
                ASSERT_EQ(o.numPilares, 1);
                EXPECT_EQ(descpiez_tipo(o.pilar[0].planta[0].pieza), c.primera);
                EXPECT_EQ(o.pilar[0].dat_placa_anclaje != NULL, c.primera == DESCPIEZ_METALICA);
            }
            EXPECT_EQ(prueba_invariantes_obra(&o), "");
        }
    }
}

TEST_F(Dlgplant, SinPlantasMarcadasNadaCambia)
{
    grupos({1, 2});
    std::vector<BOOL> m(o.numPlantas, FALSO);
    const auto cajas = prueba_informes([&] { dlgplant_borra_plantas(&o, m.data(), CIERTO); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(plantas_de_grupos(), "1,2");
}

/* ---------------------------------------------------------------- split and join */

TEST_F(Dlgplant, DividirUnGrupoReparteElNombreYCopiaElPlano)
{
    struct Caso {
        uint16_t p;   // boundary above floor p of a named group of five (floors 2 to 6)
        const char *plantas;
        const char *abajo, *arriba;   // own names after (NULL: the default)
    } casos[] = {
        {5, "1,4,1,1", "Viviendas", nullptr},
        {3, "1,2,3,1", nullptr, "Viviendas"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.p);
        nueva();
        grupos({1, 5, 1});
        obra_pon_nombre_grupo(&o, 2, "Viviendas");
        const uint16_t p = pilar("P1", 1, 3, 0.0);
        ASSERT_TRUE(dlgplant_divide_en(&o, c.p));
        EXPECT_EQ(plantas_de_grupos(), c.plantas);
        EXPECT_STREQ(o.grupo[1].nombreGrupo, c.abajo);
        EXPECT_STREQ(o.grupo[2].nombreGrupo, c.arriba);
        EXPECT_EQ(ficheros(), "g1 g2 g2 g3 -");
        EXPECT_EQ(o.pilar[p].gpf, 4);   // through both parts
        EXPECT_EQ(prueba_invariantes_obra(&o), "");
    }
    nueva();
    grupos({1, 2});
    ASSERT_TRUE(dlgplant_divide_en(&o, 2));
    EXPECT_EQ(plantas_de_grupos(), "1,1,1");
    EXPECT_EQ(o.grupo[1].nombreGrupo, nullptr);
    EXPECT_EQ(o.grupo[2].nombreGrupo, nullptr);
    const auto cajas = prueba_informes([&] { EXPECT_FALSE(dlgplant_divide_en(&o, 1)); });   // between groups
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(plantas_de_grupos(), "1,1,1");
}

TEST_F(Dlgplant, UnirGruposConservaElElegido)
{
    for (BOOL superior : {CIERTO, FALSO}) {
        SCOPED_TRACE(superior);
        nueva();
        grupos({1, 2, 1, 1});
        o.grupo[1].sobrecargaUso = 0.2;
        o.grupo[2].sobrecargaUso = 0.3;
        const uint16_t p = pilar("P1", 0, 4, 0.0);
        vigas({{4, USHRT_MAX}});
        ASSERT_TRUE(dlgplant_une_en(&o, 3, superior));
        EXPECT_EQ(plantas_de_grupos(), "1,3,1");
        EXPECT_EQ(o.grupo[1].sobrecargaUso, superior ? 0.3 : 0.2);
        EXPECT_EQ(ficheros(), superior ? "g1 g3 g4 -" : "g1 g2 g4 -");
        EXPECT_EQ(o.pilar[p].gpf, 3);
        EXPECT_EQ(vigas_grabadas(), (std::vector<std::pair<uint16_t, uint16_t>>{{3, USHRT_MAX}}));
        EXPECT_EQ(prueba_invariantes_obra(&o), "");
    }
}

TEST_F(Dlgplant, SoloSeUnenGruposDondeNadaNaceNiMuere)
{
    grupos({1});
    EXPECT_FALSE(dlgplant_hay_grupos_unibles(&o));
    prueba_grupo_de_plantas(&o, 1);
    EXPECT_TRUE(dlgplant_hay_grupos_unibles(&o));
    pilar("P1", 0, 2, 0.0);   // ends in group 2
    EXPECT_FALSE(dlgplant_hay_grupos_unibles(&o));
    const auto cajas = prueba_informes([&] { EXPECT_FALSE(dlgplant_une_en(&o, 1, CIERTO)); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(plantas_de_grupos(), "1,1");
    prueba_grupo_de_plantas(&o, 1);
    prueba_grupo_de_plantas(&o, 1);
    vigas({{3, 4}});
    EXPECT_FALSE(dlgplant_hay_grupos_unibles(&o));   // 3 and 4 hold a beam
    vigas({{2, 4}});
    EXPECT_FALSE(dlgplant_hay_grupos_unibles(&o));
    vigas({});
    EXPECT_TRUE(dlgplant_hay_grupos_unibles(&o));
}

}  // namespace

namespace {

// The row's entry check: a concrete column without base-plate data and a
// steel one with it pass; the other two ways round are failed checks, which
// end a test run with code 4.
TEST_F(Dlgplant, LaFilaCompruebaLasPlacasDeLosPilares)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    grupos({1, 1});
    const uint16_t h = pilar("P1", 0, 2, 0.0);
    dlgplant_comprueba_placas(&o);
    // the check asks only whether there is a plate: a stand-in address will do
    datancl_t *placa = reinterpret_cast<datancl_t *>(&o);
    o.pilar[h].dat_placa_anclaje = placa;
    EXPECT_EXIT(dlgplant_comprueba_placas(&o), ::testing::ExitedWithCode(4), "");
    o.pilar[h].dat_placa_anclaje = NULL;
    descpiez_libera(o.pilar[h].planta[0].pieza, NULL);
    o.pilar[h].planta[0].pieza = prueba_pieza_cuadrada(0.2);
    EXPECT_EXIT(dlgplant_comprueba_placas(&o), ::testing::ExitedWithCode(4), "");
    o.pilar[h].dat_placa_anclaje = placa;
    dlgplant_comprueba_placas(&o);
    o.pilar[h].dat_placa_anclaje = NULL;
}

}  // namespace

namespace {

// New floors inside a group take the combination of the seismic records of
// the floors on either side (the larger coefficients and first
// eccentricities, the smaller second ones); new groups between two take
// theirs combined (the flag when both have it, the smaller coefficient),
// at either end a copy of the neighbour's.
TEST_F(Dlgplant, ElSismoDeLoNuevoCombinaElDeSusVecinos)
{
    grupos({1, 3, 1});
    for (uint16_t i = 0; i < o.numPlantas; i++) {
        const datsismo_planta_t v = {1.0 + i, 0.1 * i, 0.5 - 0.1 * i, 2.0 - 0.2 * i, 0.3, 0.05 * (i + 1)};
        if (o.planta[i].sismo != NULL) datsismo_libera_planta(&o.planta[i].sismo);
        o.planta[i].sismo = datsismo_duplica_planta(&v);
    }
    const datsismo_grupo_t g[3] = {{1, 2.0}, {1, 3.0}, {0, 1.5}};
    for (uint16_t i = 0; i < 3; i++) {
        if (o.grupo[i].sismo != NULL) datsismo_libera_grupo(&o.grupo[i].sismo);
        o.grupo[i].sismo = datsismo_duplica_grupo(&g[i]);
    }
    const struct {
        uint16_t abajo;
        int32_t flag;
        double coef;
    } grupos_nuevos[] = {{0, 1, 2.0}, {1, 1, 2.0}, {2, 0, 1.5}, {3, 0, 1.5}};
    for (const auto &c : grupos_nuevos) {
        SCOPED_TRACE(c.abajo);
        datsismo_grupo_t *n = dlgplant_sismo_grupo_nuevo(&o, c.abajo);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->flag_nte, c.flag);
        EXPECT_EQ(n->coef_comportamiento, c.coef);
        datsismo_libera_grupo(&n);
    }
    // a floor inside group 2, between floors 2 and 3
    ASSERT_TRUE(inserta(2, INSPL_DENTRO_GRUPO, 1));
    const datsismo_planta_t *s = o.planta[2].sismo;
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->coef_x, 3.0);
    EXPECT_DOUBLE_EQ(s->excent1_x, 0.2);
    EXPECT_DOUBLE_EQ(s->excent2_x, 0.3);
    EXPECT_DOUBLE_EQ(s->coef_y, 1.8);
    EXPECT_DOUBLE_EQ(s->excent2_y, 0.1);
}

}  // namespace
