// Tests of the export of the founded columns' starts: the concrete codes and
// their warnings, the exchange file of a designed job compared byte for
// byte with the bytes built here (the sign table of the base forces, a
// column above the foundation left out, the reinforcement pairs, the face
// without bars), the codes that forbid start reinforcement, a job without
// columns, the comment file kept when it exists, and a founded column
// without design results refused by name with nothing written.
#include "expacim.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cotas.h"
#include "datcalc.h"
#include "diseno_prueba.h"
#include "cajas_obra.h"

namespace {

std::string le16(unsigned v) { return std::string{(char)(v & 0xFF), (char)((v >> 8) & 0xFF)}; }
std::string le32(uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }
std::string cad(const std::string &s) { return le16((unsigned)s.size()) + s; }

std::string lee(const std::filesystem::path &p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The foundation program's catalog of the build's drive, on the test's drive.
void instala_catalogo_cimentacion(UnidadPrueba &unidad)
{
    const std::filesystem::path c =
        std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/GRUNDEL/PROGRAMA/GRUND.t01";
    std::filesystem::create_directories(unidad.en("usr/VELK/GRUNDEL/PROGRAMA"));
    std::filesystem::copy_file(c, unidad.en("usr/VELK/GRUNDEL/PROGRAMA/GRUND.t01"));
}

class NormaExportada : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        instala_catalogo_cimentacion(unidad);
        ventanas_arranca();
    }
    void TearDown() override
    {
        ventanas_para();
        ObraPilares::TearDown();
    }
};

TEST_F(NormaExportada, CadaCodigoDaElSuyoOElUnoYDiceSiVaElArmado)
{
    struct {
        int32_t norma, exportada;
        bool armado;
        int cajas;
    } casos[] = {{1, 1, true, 0}, {2, 2, true, 0}, {5, 5, true, 0}, {3, 1, true, 1},
                 {4, 1, true, 1}, {6, 1, false, 1}, {7, 1, false, 1}};
    for (const auto &c : casos) {
        cajas_vistas() = 0;
        cajas_teclas() = {PLAT_VK_RETURN};
        int32_t n = -1;
        EXPECT_EQ(expacim_norma_horm_a_exportar(c.norma, &n) != 0, c.armado) << c.norma;
        EXPECT_EQ(n, c.exportada) << c.norma;
        EXPECT_EQ(cajas_vistas(), c.cajas) << c.norma;
    }
}

class Exportacion : public ObraDiseno {
protected:
    void SetUp() override
    {
        ObraDiseno::SetUp();
        instala_catalogo_cimentacion(unidad);
        ventanas_arranca();
        o.con_estructura = CIERTO;
        o.calculada = CIERTO;
        o.titulo_1 = cad_duplica("Edificio");
        o.titulo_2 = cad_duplica("Norte");
        o.normaAceroConf = 3;
        o.normaAceroLam = 4;
        o.horm_forjados_cimentacion.indice = (uint16_t)(horm + 1);
        o.acero_barras_pilares.tipo = MAT_ACERO;
        o.datosCalc = datcalc_crea();
        datcalc_anyade_hipotesis(o.datosCalc, 0, 1., 0., FALSO, 0.);
        o.puntos = (cota_puntos_t *)mem_calloc(1, sizeof(cota_puntos_t));
        cota_inicia_puntos(o.puntos, 0, NULL, NULL, NULL, NULL, NULL, NULL);
        const cota_ref_t nulo = cota_punto_nulo();
        cota_anyade_coord(&nulo, 2.0, &nulo, 3.0, NULL, NULL, &o.puntos->PunBase, 0);
        entrada_r({4, (uint8_t)diams[1]}, {2, (uint8_t)diams[0]}, {0, 0});
    }
    void TearDown() override
    {
        ventanas_para();
        cota_vacia_puntos(o.puntos, NULL, NULL);
        mem_free(o.puntos);
        datcalc_libera(o.datosCalc);
        cad_libera(o.titulo_1);
        cad_libera(o.titulo_2);
        ObraDiseno::TearDown();
    }
    // A column designed with one light set a span; its lowest span has two
    // force points whose stored values of the one hypothesis are these.
    pilar_t *disenada(const char *ref)
    {
        pilar_t *p = columna({1, 1});
        cad_libera(p->ref);
        p->ref = cad_duplica(ref);
        disena(p, {{4, 0.2, 0.1}}, {{{4, 0.2, 0.1}}, {{4, 0.2, 0.1}}});
        obtramo_calculo(p, 0)->numPuntosEsf = 2;
        obtramo_calculo(p, 0)->posEsfuerzos = 0;
        return p;
    }
    void fuerzas()
    {
        // stored as N, Qy, -Qx, T, Mx, My = 10, 2, 3, 0.5, 4, 5
        escribe_resultado(".EHP", prueba_ehp({{{10, 4, 5, -3, 2, 0.5}}, {{1, 1, 1, 1, 1, 1}}}));
    }
    std::filesystem::path fichero(const char *ext) { return unidad.en(std::string("OBRAS/PIL.") + ext); }
    std::string cabecera(unsigned norma, uint32_t pilares)
    {
        return le16(1) + std::string(1, '\0') + cad("Edificio Norte") + le16(norma) + le16(3) + le16(4) + le16(1) +
               le16(1) + le16(horm + 1u) + le16(acero) + le32(pilares);
    }
    static std::string f64(double d)
    {
        uint64_t b;
        std::memcpy(&b, &d, 8);
        return le32((uint32_t)b) + le32((uint32_t)(b >> 32));
    }
};

TEST_F(Exportacion, ElFicheroLlevaLaCabeceraYElArranqueConSusSignos)
{
    pilar_t *p = disenada("P7");
    ASSERT_NE(p->result, nullptr);
    ASSERT_FALSE(p->result->arranque.insuficiente);
    p->giro = M_PI / 2;
    p->desplazamiento_x = 0.1;
    p->desplazamiento_y = 0.2;
    p->fijacion = 3;
    fuerzas();
    const armado_rect_t &rr = p->result->arranque.rr;

    ASSERT_TRUE(expacim_exporta(&o));
    const double x = 2.0 - 0.2, y = 3.0 + 0.1;
    std::string esperado = cabecera(1, 1) + cad("P7") + le16(0) + f64(x) + f64(y) + f64(M_PI / 2) + le16(3);
    esperado += std::string{(char)rr.esq.indDiam, 4};
    esperado += rr.caraX.numBarras > 0 ? std::string{(char)rr.caraX.indDiam, (char)rr.caraX.numBarras} : std::string(2, '\0');
    esperado += rr.caraY.numBarras > 0 ? std::string{(char)rr.caraY.indDiam, (char)rr.caraY.numBarras} : std::string(2, '\0');
    esperado += std::string(2, '\0') + std::string(1, '\0');   // no circular bars, no plate
    for (double v : {10.0, -4.0, -5.0, 3.0, -2.0, 0.5}) esperado += f64(v);
    const std::string leido = lee(fichero("exp"));
    ASSERT_EQ(leido.size(), esperado.size());
    EXPECT_EQ(leido, esperado);
    EXPECT_EQ(lee(fichero("cim")), "CIMEXPOEdificio Norte");
    EXPECT_EQ(cajas_vistas(), 0);
}

TEST_F(Exportacion, LosCodigosSinArmadoExportanParesVaciosYUnPilarAlzadoNoVa)
{
    pilar_t *p = disenada("P1");
    pilar_t *alzado = columna({1, 1});
    alzado->gpi = 1;
    alzado->cimentacion_o_apeo = 'A';
    pilar_t tabla[2] = {*p, *alzado};
    o.pilar = tabla;
    o.numPilares = 2;
    o.normaHorm = 6;
    fuerzas();
    UnidadPrueba::escribe(fichero("cim"), "viejo");
    cajas_teclas() = {PLAT_VK_RETURN};
    ASSERT_TRUE(expacim_exporta(&o));
    const std::string leido = lee(fichero("exp"));
    const std::string cab = cabecera(1, 1);
    ASSERT_GT(leido.size(), cab.size());
    EXPECT_EQ(leido.substr(0, cab.size()), cab);
    const size_t pares = cab.size() + 4 + 2 + 24 + 2;
    EXPECT_EQ(leido.substr(pares, 9), std::string(9, '\0'));   // four empty pairs and no plate
    EXPECT_EQ(lee(fichero("cim")), "viejo");
    EXPECT_EQ(cajas_vistas(), 1);   // the code's warning
    o.pilar = p;
    o.numPilares = 1;
}

TEST_F(Exportacion, UnaObraSinPilaresExportaSoloLaCabecera)
{
    escribe_resultado(".DEP", "");
    escribe_resultado(".EPG", "");
    o.pilar = NULL;
    o.numPilares = 0;
    o.pantallas = (geoObra_t *)mem_calloc(1, sizeof(geoObra_t));
    o.pantallas->numGeoUsadas = 1;
    const BOOL r = expacim_exporta(&o);
    o.pantallas->numGeoUsadas = 0;
    mem_free(o.pantallas);
    o.pantallas = NULL;
    ASSERT_TRUE(r);
    EXPECT_EQ(lee(fichero("exp")), cabecera(1, 0));
}

TEST_F(Exportacion, UnPilarSinDimensionarSeRehusaPorSuNombreSinEscribir)
{
    pilar_t *p = disenada("P9");
    fuerzas();
    result_pilar_t *guardado = p->result;
    p->result = NULL;
    cajas_teclas() = {PLAT_VK_RETURN};
    EXPECT_FALSE(expacim_exporta(&o));
    p->result = guardado;
    EXPECT_FALSE(std::filesystem::exists(fichero("exp")));
    EXPECT_FALSE(std::filesystem::exists(fichero("cim")));
    EXPECT_EQ(cajas_vistas(), 1);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);   // no "missing text" report
}

}   // namespace
