// Tests of the beam measurement: weights of hand-built spans against hand
// figures (bars x length x kg/m of the diameter), the faults of the sizes,
// the codes, the zones and the covers, the job's tolerance left alone,
// the listing's lines and summary, and the frames of a stored frame file.
#include "mvg.h"
#include "mermas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "convers.h"
#include "datmater.h"
#include "etv.h"
#include "impresio.h"
#include "obra.h"
#include "oplistad.h"
#include "opdvigas.h"
#include "dlginfo.h"
#include "prueba_archivo.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "prueba_planta.h"
#include "prueba_porticos_obra.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigfich.h"

namespace {

const char *const OBRA = "\\OBRAS\\MEDIR.Q8E";
const double PI = 3.14159265358979;

class MedicionVigas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        guardado_ = DatMater;
        // Series 0: 16 diameters 6, 8, ... 36 mm; series 1: 40 mm.  Steel 0
        // on series 0, steel 1 on series 1, both the distinct steel 0.
        for (int i = 0; i < 16; i++) diam_[i] = diametro(6.0 + 2 * i);
        diam_[16] = diametro(40);
        serie_[0] = {16, diam_};
        serie_[1] = {1, diam_ + 16};
        for (uint16_t &d : dif_) d = 0;
        acero_[0].serie = 0, acero_[0].indAceroDif = dif_;
        acero_[1].serie = 1, acero_[1].indAceroDif = dif_;
        acero_dif_[0].nombre = nombreAcero_;
        DatMater.numAceros = 2;
        DatMater.acero = acero_;
        DatMater.numSeries = 2;
        DatMater.serie = serie_;
        DatMater.numAcerosDif = 1;
        DatMater.aceroDif = acero_dif_;
        if (vdefObra.nombre != NULL) cad_libera(vdefObra.nombre);
        vdefObra.nombre = cad_duplica(OBRA);
        if (vdefObra.titulo_1 == NULL) vdefObra.titulo_1 = cad_duplica("Obra de prueba");
        vdefObra.normaHorm = 1;
        // the drawing options archive: hooks of 8 diameters
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        std::filesystem::create_directories(unidad.en("usr/VELK/ARCHIVO"));
        std::filesystem::create_directories(unidad.en("OBRAS"));
        std::string archivo = prueba_archivo_opcion(prueba_pret_archivo_t{});
        archivo[(size_t)3 * 256 + 81 - 1] = 8;
        UnidadPrueba::escribe(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"), archivo);
        opciones_dibujo_vigas od{};
        opd_lee(&od);
        gancho_ = od.op_archivo_81 > 0 ? od.op_archivo_81 : 10;
        // the installation's waste: none on beams, unless a test says so
        UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/MERMAS.DAT"),
                              "1;\tVersion\n10;\tMermas en pilares\n10;\tMermas en forjados\n0;\tMermas en vigas\n");
        mermas_olvida();
    }
    void TearDown() override
    {
        if (mvg_DatosCargados()) mvg_LiberarDatosVigas();
        if (vig_hay_fichero_porticos_abierto()) vig_cierra_fichero_porticos();
        DatMater = guardado_;
        PruebaPlanta::TearDown();
    }
    diametro_t diametro(double mm)
    {
        snprintf(nombres_[n_], sizeof nombres_[0], "%.0f", mm);
        return {nombres_[n_++], mm, PI * mm * mm / 4 * 1e-6, 0, 0, 0, nullptr};
    }
    static uint8_t codigo(int acero, int d) { return (uint8_t)(acero * 16 + d); }
    // kg/m of diameter index i of series 0 (16: the 40 mm of series 1).
    double kgm(int i) const { return diam_[i].area_m2 * 7850; }
    // A rectangular 30x60 span of 4 m between two columns of 30 cm.
    static etv_tramo_t vano()
    {
        etv_tramo_t e{};
        snprintf(e.refOrg, sizeof e.refOrg, "P1");
        snprintf(e.refExt, sizeof e.refExt, "P2");
        e.ancho = 30, e.alto = 60, e.luz = 400, e.longitud = 400;
        e.tipoTramo = 6;
        e.tipoNudoOrg = e.tipoNudoExt = 8;
        e.anchoInfOrg = e.anchoInfExt = 30;
        return e;
    }
    // Measures one frame of group g (the job's groups 0..2).
    void mide(std::vector<etv_tramo_t> vanos, uint16_t g = 1)
    {
        mvg_IniciaCarga(&vdefObra);
        mvg_PonPorticosGrupo(g, 1);
        mvg_MidePortico(g, 0, vanos.data(), NULL, (uint16_t)vanos.size());
        mvg_TerminaCarga();
    }
    const mvg_vano_t &medido(uint16_t v, uint16_t g = 1) const { return mvg_Vigas()->gr[g].por[0].vano[v]; }
    double kg_acero(const mvg_vano_t &m, int diam) const
    {
        for (uint16_t i = 0; i < mvg_NumAceros(); i++)
            if (std::string(mvg_NombreAcero(i)) == nombres_[diam]) return i < m.nac ? m.kgAcero[i] : 0;
        return 0;
    }
    // The listing of what is loaded, as text.
    std::string listado(BOOL detalle = CIERTO)
    {
        vimpr_datos_t d{};
        vimpr_datos_defecto(&d);
        d.lineasPag = 200;
        d.colsLinea = 250;
        vimpr_salida_t *s = vimpr_abre_salida("\\LISTADO.TXT", &d);
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return "";
        bien_ = mvg_ImprimeMedicion(s, &d, &vdefObra, CIERTO, detalle);
        vimpr_cierra_salida(s);
        return UnidadPrueba::lee(unidad.en("LISTADO.TXT"));
    }
    static std::string linea(const std::string &t, const std::string &inicio)
    {
        for (size_t i = 0; i < t.size();) {
            size_t f = t.find("\r\n", i);
            if (f == std::string::npos) f = t.size();
            std::string l = t.substr(i, f - i);
            if (l.find(inicio) != std::string::npos) return l;
            i = f + 2;
        }
        return "";
    }
    static double r2(double x) { return std::floor(x * 100 + 0.5) / 100; }
    // A value as the listing prints it.
    static std::string formatea(double x)
    {
        char b[16];
        snprintf(b, sizeof b, " %6.1f", std::floor(x * 10 + 0.5) / 10);
        return b;
    }

    datmater_t guardado_{};
    diametro_t diam_[17]{};
    serie_diametros_t serie_[2]{};
    acero_t acero_[2]{};
    acero_dif_t acero_dif_[1]{};
    uint16_t dif_[16]{};
    char nombres_[17][8]{};
    char nombreAcero_[8] = "B500S";
    int n_ = 0;
    double gancho_ = 10;
    BOOL bien_ = FALSO;
};

TEST_F(MedicionVigas, PesosDeUnVanoPorTipoDeBarra)
{
    etv_tramo_t e = vano();
    e.negIzq[0] = {2, codigo(0, 3), 150};   // 2 Ø12 of 150 + 20 cm
    e.negIzqFuera[0] = 20;
    e.positivos[0] = {3, codigo(0, 5), 380};   // 3 Ø16 of 380 + 15 + 15
    e.posPataIzq[0] = e.posPataDer[0] = 15;
    e.montajeNumero = 2, e.montajeDiam = codigo(0, 2), e.montajeLuz = 400;   // 2 Ø10 of 400 - 10 - 10
    e.montajeDentroIzq = e.montajeDentroDer = 10;
    e.pielPorCara = 1, e.pielDiam = codigo(0, 3), e.pielLongitud = 380;     // 2 Ø12 of 380
    e.estriboCentro = {1, 1, 0, 0, codigo(0, 1), 20, 200};   // (200 - 1) / 20 + 1 = 10 hoops Ø8
    mide({e});
    const mvg_vano_t &m = medido(0);
    // hoop over 30x60 with covers 3 cm: v = 30 - 6, s = 60 - 6, hook = factor x 0.8 cm
    const double v = 24, s = 54, gancho = std::min(gancho_ * 8 / 10, v);
    const double cerco = std::floor(2 * std::min(s, gancho) + 2 * s + 2 * v + 0.5);
    EXPECT_EQ(mvg_LongitudCerco(30, 60, 8, 1, 1, 0), (int32_t)cerco);
    EXPECT_NEAR(m.kgTipo[0], r2(2 * 1.70 * kgm(3)), 1e-9);
    EXPECT_NEAR(m.kgTipo[1], r2(3 * 4.10 * kgm(5)), 1e-9);
    EXPECT_NEAR(m.kgTipo[2], r2(2 * 3.80 * kgm(2)), 1e-9);
    EXPECT_NEAR(m.kgTipo[3], r2(2 * 3.80 * kgm(3)), 1e-9);
    EXPECT_NEAR(m.kgTipo[4], r2(10 * cerco / 100 * kgm(1)), 1e-9);
    EXPECT_NEAR(kg_acero(m, 3), r2(2 * 1.70 * kgm(3)) + r2(2 * 3.80 * kgm(3)), 1e-9);
    // concrete: (400 - 30) cm x 0.30 x 0.60
    EXPECT_NEAR(m.volHormigon, 0.67, 1e-9);
    EXPECT_STREQ(m.nombreOrg, "P1");
    EXPECT_EQ(m.tipo, 1);
    EXPECT_FALSE(m.incompleto);
    // steels by ascending area whatever the order of first use
    for (uint16_t k = 1; k < mvg_NumAceros(); k++)
        EXPECT_LT(std::stod(mvg_NombreAcero(mvg_OrdenAcero(k - 1))), std::stod(mvg_NombreAcero(mvg_OrdenAcero(k))));
}

TEST_F(MedicionVigas, BarrasSobreApoyosPasanAlVanoSiguiente)
{
    etv_tramo_t a = vano(), b = vano();
    a.negPasaDer[0] = {2, codigo(0, 4), 300};   // 2 Ø14 over the end support of span 1
    b.negPasaIzq[0] = {1, codigo(0, 4), 100};
    mide({a, b});
    EXPECT_NEAR(medido(0).kgTipo[0], 0, 1e-9);
    EXPECT_NEAR(medido(1).kgTipo[0], r2(2 * 3.0 * kgm(4)) + r2(1.0 * kgm(4)), 1e-9);
}

TEST_F(MedicionVigas, FlanjaYCelosias)
{
    etv_tramo_t e = vano();
    e.tipoTramo = 7;
    e.anchoTotal = 80, e.altoAlas = 20;
    e.celosias[0] = {2, 0, 0};     // 2 x the span length
    e.celosias[1] = {1, 0, 150};
    mide({e});
    // (370 cm) x (0.30 x 0.60 + 0.50 x 0.20)
    EXPECT_NEAR(medido(0).volHormigon, r2(3.70 * (0.18 + 0.10)), 1e-9);
    EXPECT_NEAR(medido(0).longCelosias, 9.50, 1e-9);
    const std::string t = listado();
    EXPECT_NE(linea(t, msg_texto(MVG_CATALOGO_E, 1236)).find(msg_texto(MVG_CATALOGO_E, 1237)), std::string::npos);
}

// More sizes than the sixteen the totals used to hold, in one frame.
TEST_F(MedicionVigas, DiecisieteDiametros)
{
    std::vector<etv_tramo_t> vanos;
    for (int i = 0; i < 17; i++) {
        etv_tramo_t e = vano();
        e.positivos[1] = {1, i < 16 ? codigo(0, i) : codigo(1, 0), 100};
        vanos.push_back(e);
    }
    mide(vanos);
    ASSERT_EQ(mvg_NumAceros(), 17);
    for (int i = 0; i < 17; i++) EXPECT_NEAR(kg_acero(medido((uint16_t)i), i), r2(kgm(i)), 1e-9) << i;
    const std::string t = listado();
    EXPECT_TRUE(bien_);
    // the frame line holds a column for each size: 1 m of each
    const std::string l = linea(t, msg_texto(MVG_CATALOGO_E, 1241));
    ASSERT_FALSE(l.empty());
    EXPECT_NE(l.find(formatea(kgm(16))), std::string::npos) << l;
    EXPECT_EQ(l.size(), (size_t)(7 * 17 + 69)) << l;
}

// A bar the materials data cannot weigh, and the lengths that used to
// weigh negative or count a set too many.
TEST_F(MedicionVigas, BarrasQueNoSePuedenPesar)
{
    struct Caso {
        const char *nombre;
        void (*prepara)(etv_tramo_t &, uint8_t);
        bool incompleto;
    } casos[] = {
        {"acero fuera de los materiales", [](etv_tramo_t &e, uint8_t) { e.positivos[0] = {2, 5 * 16, 300}; }, true},
        {"diametro fuera de la serie", [](etv_tramo_t &e, uint8_t) { e.positivos[0] = {2, 16 + 3, 300}; }, true},
        {"longitud negativa", [](etv_tramo_t &e, uint8_t c) { e.positivos[0] = {2, c, -50}; }, true},
        {"zona de longitud nula", [](etv_tramo_t &e, uint8_t c) { e.estriboIzq = {1, 1, 0, 0, c, 20, 0}; }, false},
        {"zona negativa", [](etv_tramo_t &e, uint8_t c) { e.estriboIzq = {1, 1, 0, 0, c, 20, -40}; }, true},
        {"seccion menor que los recubrimientos",
         [](etv_tramo_t &e, uint8_t c) { e.ancho = 5, e.estriboIzq = {1, 1, 0, 0, c, 20, 100}; }, true},
    };
    for (const Caso &c : casos) {
        etv_tramo_t e = vano();
        c.prepara(e, codigo(0, 1));
        mide({e});
        const mvg_vano_t &m = medido(0);
        double total = 0;
        for (double k : m.kgTipo) total += k;
        EXPECT_NEAR(total, 0, 1e-9) << c.nombre;
        EXPECT_EQ(m.incompleto != FALSO, c.incompleto) << c.nombre;
        const std::string t = listado();
        char nota[300];
        snprintf(nota, sizeof nota, msg_texto(MVG_CATALOGO_U, MVG_MSG_INCOMPLETOS), "1");
        EXPECT_EQ(t.find(std::string(nota).substr(0, 30)) != std::string::npos, c.incompleto) << c.nombre;
        mvg_LiberarDatosVigas();
    }
}

TEST_F(MedicionVigas, SeparacionDe128cmOMasNoEsNegativa)
{
    etv_tramo_t e = vano();
    e.estriboIzq = {1, 1, 0, 0, codigo(0, 1), 200, 390};   // (390 - 1) / 200 + 1 = 2 hoops
    mide({e});
    EXPECT_NEAR(medido(0).kgTipo[4], r2(2 * mvg_LongitudCerco(30, 60, 8, 1, 1, 0) / 100.0 * kgm(1)), 1e-9);
}

TEST_F(MedicionVigas, LaPrecisionDelProgramaNoCambia)
{
    prec_pon_precision(0.00005);
    etv_tramo_t e = vano();
    e.positivos[0] = {2, codigo(0, 3), 300};
    mide({e});
    listado();
    mvg_LiberarDatosVigas();
    EXPECT_EQ(prec_precision(), 0.00005);
}

TEST_F(MedicionVigas, TotalesDeGrupoConPlantasIgualesYResumen)
{
    etv_tramo_t e = vano();
    e.positivos[0] = {4, codigo(0, 5), 400};   // 4 Ø16 of 4 m in group 2, of 3 floors
    mide({e}, 2);
    const double kg = r2(16 * kgm(5));
    EXPECT_NEAR(mvg_KilosAceroVigasGrupo(2, &vdefObra, 1), kg, 1e-9);   // one floor
    EXPECT_NEAR(mvg_KilosPortico(2, 0, NULL), kg, 1e-9);
    const std::string t = listado(FALSO);
    EXPECT_TRUE(bien_);
    // the listing multiplies the frame's printed total (to 0.1), the summary the weight
    const std::string grupo = linea(t, msg_texto(MVG_CATALOGO_E, 1242));
    EXPECT_NE(grupo.find(formatea(3 * std::floor(kg * 10 + 0.5) / 10)), std::string::npos) << t;
    EXPECT_NE(linea(t, msg_texto(MVG_CATALOGO_E, 1294)).size(), 0u);
    const std::string fila = linea(t, nombreAcero_);
    EXPECT_EQ(fila.substr(0, 11), msg_texto(MVG_CATALOGO_E, 1068) + std::string("    2")) << t;
    EXPECT_NE(fila.find(formatea(r2(3 * kg))), std::string::npos) << t;
    EXPECT_EQ(t.find("(+"), std::string::npos);
}

TEST_F(MedicionVigas, MermasEnElResumen)
{
    // no waste file: the beams take the default 10 %
    std::filesystem::remove(unidad.en("usr/VELK/PLANOS/MERMAS.DAT"));
    mermas_olvida();
    etv_tramo_t e = vano();
    e.positivos[0] = {4, codigo(0, 5), 400};
    mide({e});
    const double kg = r2(16 * kgm(5));
    EXPECT_NEAR(mvg_KilosAceroVigasGrupo(1, &vdefObra, 1), r2(kg * 1.1), 1e-9);
    const std::string t = listado();
    EXPECT_NE(t.find("(+10%)"), std::string::npos);
    EXPECT_NE(linea(t, nombreAcero_).find(formatea(r2(kg * 1.1))), std::string::npos) << t;
}

TEST_F(MedicionVigas, ValoresGrandesSinDecimales)
{
    etv_tramo_t e = vano();
    e.positivos[0] = {100, codigo(1, 0), 1600};   // 100 Ø40 of 16 m: 15783 kg
    mide({e});
    const std::string t = listado();
    char b[16];
    snprintf(b, sizeof b, " %6ld", (long)std::floor(medido(0).kgTipo[1] + 0.5));
    EXPECT_NE(linea(t, " P1    P2").find(b), std::string::npos) << t;
}

TEST_F(MedicionVigas, BarrasInferioresUnidasConLaNorma5)
{
    vdefObra.normaHorm = 5;
    etv_tramo_t e = vano();
    e.positivos[0] = {2, codigo(0, 5), 380};
    e.posPataIzq[0] = e.posPataDer[0] = 15;
    mide({e});
    EXPECT_NEAR(medido(0).kgTipo[1], r2(2 * 4.10 * kgm(5)), 1e-9);
}

// A job with a frame file: the frames of each group are measured.
TEST_F(MedicionVigas, PorticosDelFicheroDeLaObra)
{
    ASSERT_TRUE(prueba_porticos_calculados_obra(OBRA, {0, 2, 1}));
    const uint16_t grupos = vdefObra.numGrupos;
    ASSERT_EQ(grupos, 2);
    ASSERT_EQ(mvg_CargarDatosVigas(&vdefObra), 1);
    const mvg_vigas_t *v = mvg_Vigas();
    ASSERT_EQ(v->numGruposMed, 3);
    EXPECT_EQ(v->gr[0].numPorticos, 0);
    ASSERT_EQ(v->gr[1].numPorticos, 2);
    EXPECT_EQ(v->gr[2].numPorticos, 1);
    EXPECT_EQ(v->gr[1].por[0].numVanos, 2);
    EXPECT_STREQ(v->gr[1].por[0].vano[0].nombreOrg, "P1");
    EXPECT_GT(v->gr[1].por[0].vano[0].kgTipo[1], 0);   // the bottom bar
    EXPECT_GT(v->gr[1].por[0].vano[0].kgTipo[4], 0);   // the stirrups
    double suma = 0;
    for (uint16_t p = 0; p < 2; p++) suma += mvg_KilosPortico(1, p, NULL);
    EXPECT_GT(suma, 0);
    EXPECT_NEAR(mvg_KilosAceroVigasGrupo(1, &vdefObra, 1), r2(suma), 0.011);
    mvg_LiberarDatosVigas();
    double *kg = mvg_KilosAceroVigasGrupos(&vdefObra, 1);
    EXPECT_NEAR(kg[1], r2(suma), 0.011);
    EXPECT_EQ(kg[0], 0);
    mem_free(kg);
    EXPECT_FALSE(mvg_DatosCargados());
}

// The box offers the measurement when the job has stored frames and runs it
// into the job's ".mvg" file.
TEST_F(MedicionVigas, DesdeLaCajaDeListados)
{
    opl_filas_t f;
    opl_filas_listados(&vdefObra, &f);
    EXPECT_EQ(std::vector<int>(f.codigo, f.codigo + f.numFilas), std::vector<int>({8}));
    ASSERT_TRUE(prueba_porticos_calculados_obra(OBRA, {0, 1, 1}));
    opl_filas_listados(&vdefObra, &f);
    ASSERT_EQ(std::vector<int>(f.codigo, f.codigo + f.numFilas), std::vector<int>({8, 2, 11, 4, 7, 13}));
    EXPECT_STREQ(f.texto[2], msg_texto(MVG_CATALOGO_U, 308));
    // the output choice on a window of its own; a test run takes the file at once
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    res_InicRecursos(ENTORNO_RECURSOS, 1);
    unidad.pon("VELKTEST", "1");
    EXPECT_EQ(opl_ejecuta_listado(11, 0, NULL), 0);
    pantalla_planta_cierra(&pantalla);
    EXPECT_FALSE(mvg_DatosCargados());
    const std::string t = UnidadPrueba::lee(unidad.en("OBRAS/MEDIR.mvg"));
    EXPECT_NE(t.find(msg_texto(MVG_CATALOGO_E, 1235)), std::string::npos) << t;
    EXPECT_NE(t.find(msg_texto(MVG_CATALOGO_E, 1243)), std::string::npos);
}

}  // namespace
