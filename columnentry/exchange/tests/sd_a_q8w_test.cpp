// Tests of the import of old-format jobs: a job of two groups, three floors
// and three columns written byte by byte with its coefficient and contour
// files, read field by field (eccentricities, angles, pieces, buckling,
// wind, contours and lines); the archive records and files whose counts do
// not fit refused or passed over under the sanitizers, the job's import
// slot and the mode's "/ANTIGUA" service.
#include "sd_a_q8w.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cotas.h"
#include "entpil.h"
#include "ep2menu.h"
#include "obra.h"
#include "obrafich.h"
#include "obramat.h"
#include "obrapunt.h"
#include "piezas.h"
#include "pzmetstr.h"
#include "prueba_intercambio.h"
#include "prueba_obra.h"
#include "prueba_obra_antigua.h"
#include "prueba_pantalla_planta.h"
#include "prueba_pilar.h"
#include "recurgen.h"
#include "selobra.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Three groups (one floor; two floors "Tipo"; one floor), four floors and
// the columns: P1 a 30 x 40 rectangle at 30 degrees, 0.015 m off in x; P2
// a circle of 0.40 m at 130 (-30 degrees), raw x eccentricity 10500
// (-0.5 m); P3 with 1500 (1.5 m, refused to 0) and fixing kind 12, from
// group 1 to 3.
prueba_obra_antigua_t obra_ejemplo()
{
    prueba_obra_antigua_t o;
    o.titulo_2 = "Segunda linea";
    o.grupos = {{"", 1, 0.5, 2.0, 1.5}, {"Tipo", 2, 0.0, 3.0, 2.5}, {"", 1, 0.0, 1.0, 1.0}};
    o.plantas = {{"Baja", 3.0, 12.0, 8.0, 1.2, 1.3}, {"Primera", 2.8, 12.0, 8.0}, {"Segunda", 2.8, 12.0, 8.0},
                 {"Cubierta", 2.8, 12.0, 8.0}};
    o.con_pandeo = true;
    prueba_ant_pilar_t p1{"P1", 1.0, 2.0, 0, 3, 30, 15, 0, 'C', 3, {{30, 40}, {30, 40}, {30, 40}, {25, 25}}};
    prueba_ant_pilar_t p2{"P2", 5.0, 2.0, 0, 3, 130, 10500, 0, 'C', 0, {{40, 0}, {40, 0}, {40, 0}, {40, 0}}};
    prueba_ant_pilar_t p3{"P3", 9.0, 2.0, 1, 3, 0, 1500, 0, 'A', 12, {{0, 0}, {35, 35}, {35, 35}, {35, 35}}};
    o.pilares = {p1, p2, p3};
    o.viento_en = 4;   // NTE
    o.cce = {1, 2};
    o.cmb_238 = 200;   // beyond any library's groups
    o.cmb_239 = 200;
    return o;
}

class ObraAntigua : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_copia_carpeta_modo(unidad.en("usr/VELK/Q8W"));
        res_InicRecursos(EP_RECURSOS, 1);
        std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
        std::filesystem::create_directories(unidad.en("usr/VELK/ARCHIVO"));
        nuevo();
    }
    void TearDown() override
    {
        obra_libera(&o);
        res_ReiniciaModulo();
        msg_selecciona_catalogo(nullptr, -1);
        PruebaObra::TearDown();
    }
    void nuevo()
    {
        if (creada_) obra_libera(&o);
        creada_ = true;
        o = obra_t{};
        obra_crea(&o, CIERTO, FALSO);
        o.nombre = cad_duplica("VIEJA001");
        o.titulo_1 = cad_duplica("Nueva");
    }
    void escribe(const std::string &rel, const std::string &b)
    {
        std::ofstream f(unidad.en(rel), std::ios::binary);
        f << b;
    }
    // Writes the archive of a and imports it; the boxes shown.
    std::vector<std::string> importa(const prueba_obra_antigua_t &a, bool *bien)
    {
        escribe("usr/VELK/ARCHIVO/ARCHIVO.DAT", prueba_archivo_obra_antigua(a));
        return prueba_informes([&] { *bien = sdq_importa_obra_antigua(&o, FALSO, "\\usr\\VELK\\ARCHIVO\\ARCHIVO.DAT") != 0; });
    }
    static bool nombra(const std::vector<std::string> &cajas, const std::string &t)
    {
        for (const std::string &c : cajas)
            if (c.find(t) != std::string::npos) return true;
        return false;
    }
    void xy(uint16_t punto, double *x, double *y) { cota_xy_punto(punto, &o.puntos->PunBase, x, y); }
    obra_t o{};
    bool creada_ = false;
};

TEST_F(ObraAntigua, LaObraSeLeeCampoACampo)
{
    escribe("usr/VELK/BRALDEN/VIEJA001.GEN", prueba_fichero_gen());
    escribe("usr/VELK/BRALDEN/VIEJA001.CEM",
            prueba_fichero_cem({{"P3", {{9.f, 9.f}, {2.5f, 2.25f}, {3.5f, 3.25f}, {4.5f, 4.25f}}},
                                {"ZZ", {{1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}}}}));
    // a closed contour of three points, a vertical line (same x), a
    // horizontal one (a point twice: x and y equal gives the vertical)
    escribe("usr/VELK/BRALDEN/VIEJA001.CON",
            prueba_fichero_con({{0.f, 0.f}, {4.f, 0.f}, {4.f, 3.f}, {7.f, -1.f}, {7.f, 9.f}, {-1.f, 6.f}, {9.f, 6.f}},
                               {{1, 1, 3, "Planta", {2}, {1, 2, 3}}, {1, 0, 1, "EJE A", {1, 2}, {4, 5}},
                                {1, 0, 1, "EJE 1", {}, {6, 7}}, {1, 0, 1, "PUNTO", {}, {1, 1}}}));
    bool bien = false;
    const auto cajas = importa(obra_ejemplo(), &bien);
    ASSERT_TRUE(bien) << (cajas.empty() ? "" : cajas[0]);
    ASSERT_EQ(cajas.size(), 2u);   // P3's eccentricity and fixing kind only
    EXPECT_TRUE(nombra(cajas, "excentricidad del pilar P3")) << cajas[0];
    EXPECT_TRUE(nombra(cajas, "fijaci")) << cajas[1];

    EXPECT_STREQ(o.titulo_1, "Obra vieja");
    EXPECT_STREQ(o.titulo_2, "Segunda linea");
    EXPECT_DOUBLE_EQ(o.cotaCim, -1.5);
    EXPECT_FALSE(o.calculada);
    ASSERT_EQ(o.numGrupos, 3);
    ASSERT_EQ(o.numPlantas, 4);
    EXPECT_EQ(o.grupo[0].nombreGrupo, nullptr);   // one floor: no group name
    EXPECT_STREQ(o.grupo[1].nombreGrupo, "Tipo");
    EXPECT_DOUBLE_EQ(o.grupo[0].sobrecargaUso, 2.0);
    EXPECT_DOUBLE_EQ(o.grupo[1].cargasMuertas, 2.5);
    EXPECT_DOUBLE_EQ(o.planta[0].altura, 3.5);   // + the group's first real
    EXPECT_DOUBLE_EQ(o.planta[1].altura, 2.8);
    EXPECT_STREQ(o.planta[3].nombrePlanta, "Cubierta");
    EXPECT_DOUBLE_EQ(o.planta[0].coefPilaresHorm[1], 1.3);
    EXPECT_DOUBLE_EQ(o.coefPilaresAcero[0], 1.2);
    EXPECT_DOUBLE_EQ(o.planta[1].coefPilaresHorm[0], 1.0);
    EXPECT_DOUBLE_EQ(o.planta[2].anchoVientoX, 12.0);
    EXPECT_EQ(o.viento.viento, VNT_NTE);
    EXPECT_TRUE(o.viento.viento_x && o.viento.viento_y);
    ASSERT_NE(o.asigCCE, nullptr);
    EXPECT_EQ(o.asigCCE->numCCE, 2);
    EXPECT_EQ(o.asigCCE->tipoCCE[1], 2);

    ASSERT_EQ(o.numPilares, 3);
    const pilar_t &p1 = o.pilar[0], &p2 = o.pilar[1], &p3 = o.pilar[2];
    EXPECT_STREQ(p1.ref, "P1");
    double x = 0, y = 0;
    xy(p1.punto, &x, &y);
    EXPECT_NEAR(x, 1.0 - 0.005, 1e-9);   // 0.015: whole centimetres 0.01 stay off
    EXPECT_NEAR(y, 2.0, 1e-9);
    EXPECT_NEAR(p1.giro, M_PI / 6.0, 1e-12);
    EXPECT_NEAR(p1.desplazamiento_x, 0.01 * std::cos(M_PI / 6.0), 1e-12);
    EXPECT_NEAR(p1.desplazamiento_y, -0.01 * std::sin(M_PI / 6.0), 1e-12);
    EXPECT_EQ(p1.fijacion, 3);
    ASSERT_EQ(p1.numPlantas, 4);
    EXPECT_EQ(descpiez_tipo(p1.planta[0].pieza), DESCPIEZ_HORMIGON_RECTANGULAR);
    EXPECT_DOUBLE_EQ(descpiez_hdim_x(p1.planta[0].pieza), 0.3);
    EXPECT_DOUBLE_EQ(descpiez_hdim_y(p1.planta[1].pieza), 0.4);
    EXPECT_DOUBLE_EQ(descpiez_hdim_x(p1.planta[3].pieza), 0.25);
    EXPECT_NEAR(p2.giro, -M_PI / 6.0, 1e-12);
    xy(p2.punto, &x, &y);
    EXPECT_NEAR(x, 5.5, 1e-9);   // -0.5 taken off
    EXPECT_EQ(descpiez_tipo(p2.planta[0].pieza), DESCPIEZ_HORMIGON_CIRCULAR);
    EXPECT_DOUBLE_EQ(descpiez_hdiam(p2.planta[0].pieza), 0.4);
    xy(p3.punto, &x, &y);
    EXPECT_NEAR(x, 9.0, 1e-9);   // 1.5 m refused
    EXPECT_EQ(p3.gpi, 1);
    EXPECT_EQ(p3.primeraPlanta, 1);
    EXPECT_EQ(p3.numPlantas, 3);
    EXPECT_EQ(p3.cimentacion_o_apeo, 'A');
    EXPECT_EQ(p3.fijacion, 0);   // 12 is no kind
    EXPECT_DOUBLE_EQ(descpiez_hdim_x(p3.planta[0].pieza), 0.35);
    EXPECT_DOUBLE_EQ(p3.planta[0].coef[0], 2.5);   // the first entry skipped
    EXPECT_DOUBLE_EQ(p3.planta[1].coef[1], 3.25);
    EXPECT_DOUBLE_EQ(p1.planta[0].coef[0], 1.0);
    for (const pilar_t *p : {&p1, &p2, &p3}) EXPECT_TRUE(obra_punto_usado(&o, p->punto));

    ASSERT_EQ(o.numContornos, 1);
    EXPECT_STREQ(o.contorno[0].nombre, "Planta");
    EXPECT_TRUE(o.contorno[0].cerrado);
    EXPECT_EQ(o.contorno[0].pluma, 2);
    EXPECT_EQ(o.contorno[0].numVertices, 3);
    EXPECT_FALSE(o.contorno[0].visible_en_grupos[0]);
    EXPECT_FALSE(o.contorno[0].visible_en_grupos[1]);
    EXPECT_TRUE(o.contorno[0].visible_en_grupos[2]);
    xy(o.contorno[0].punto[2], &x, &y);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_DOUBLE_EQ(y, 3.0);
    ASSERT_EQ(o.numLineasRepl, 3);
    EXPECT_STREQ(o.lineaRepl[0].nombre, "EJE A");
    EXPECT_FALSE(o.lineaRepl[0].visible);
    EXPECT_TRUE(o.lineaRepl[0].visible_en_grupos[1] && o.lineaRepl[0].visible_en_grupos[2]);
    const cota_punto_t &v = o.puntos->PunBase.lista[o.lineaRepl[0].punto];
    EXPECT_EQ(v.tipo, COTA_HORVER);
    EXPECT_EQ(v.horver.HoV, 'V');
    EXPECT_EQ(o.puntos->PunBase.lista[o.lineaRepl[1].punto].horver.HoV, 'H');
    EXPECT_EQ(o.puntos->PunBase.lista[o.lineaRepl[2].punto].horver.HoV, 'V');   // a point twice

    ASSERT_NE(o.datosCalc, nullptr);
    // the choices within the installed library: 201 is none, or the
    // library's only group
    EXPECT_LE(o.datosCalc->grupoCmbAceroCon, 1);
    EXPECT_LE(o.datosCalc->grupoCmbHormigon, 1);
}

// The warnings of a job that is still brought over.
TEST_F(ObraAntigua, LosAvisosDejanSeguirLaObra)
{
    struct Caso {
        const char *nombre;
        void (*cambia)(prueba_obra_antigua_t *);
        const char *texto;
    };
    const Caso casos[] = {
        {"sin fichero de materiales", [](prueba_obra_antigua_t *) {}, "materiales"},
        {"grupo final pasado", [](prueba_obra_antigua_t *a) { a->pilares[0].gpf = 5; }, "P1"},
        // (from the foundation its first floor needs a section of its own)
        {"grupo final bajo", [](prueba_obra_antigua_t *a) { a->pilares[2].gpi = 3; a->pilares[2].secciones[0] = {35, 35}; }, "P3"},
        {"sin viento en x ni en y", [](prueba_obra_antigua_t *a) { a->coef_viento[0] = a->coef_viento[1] = a->coef_viento[2] = a->coef_viento[3] = 0; }, "viento"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        nuevo();
        prueba_obra_antigua_t a = obra_ejemplo();
        a.pilares[2].exc_x = 0;
        a.pilares[2].fijacion = 0;
        c.cambia(&a);
        bool bien = false;
        const auto cajas = importa(a, &bien);
        EXPECT_TRUE(bien);
        ASSERT_FALSE(cajas.empty());
        EXPECT_TRUE(nombra(cajas, c.texto)) << cajas[0];
        EXPECT_EQ(o.numPilares, 3);
    }
    EXPECT_EQ(o.viento.viento, 0);   // the last case: no wind
    EXPECT_TRUE(o.viento.viento_x && o.viento.viento_y);
}

// Records whose counts do not fit, two columns on one point, a missing
// archive or job: refused with their message, never read out of range.
TEST_F(ObraAntigua, LosRegistrosQueNoCuadranSeRehusan)
{
    struct Caso {
        const char *nombre;
        void (*cambia)(prueba_obra_antigua_t *);
        const char *texto;
    };
    const Caso casos[] = {
        {"plantas que no suman", [](prueba_obra_antigua_t *a) { a->grupos[1].plantas = 3; }, "no suman"},
        {"grupo sin plantas", [](prueba_obra_antigua_t *a) { a->grupos.push_back({"", 0}); }, "no tiene plantas"},
        {"dos pilares en un punto", [](prueba_obra_antigua_t *a) { a->pilares[1].x = 1.0; a->pilares[1].exc_x = 15; }, "mismo punto"},
        {"archivo corto", [](prueba_obra_antigua_t *a) { a->sectores_de_menos = 4; }, "no caben"},
        {"sin grupos", [](prueba_obra_antigua_t *a) { a->num_grupos = 0; }, "no caben"},
        {"demasiados grupos", [](prueba_obra_antigua_t *a) { a->num_grupos = 29; }, "no caben"},
        {"demasiadas plantas", [](prueba_obra_antigua_t *a) { a->num_plantas = 30; }, "no caben"},
        {"mas pilares que el archivo", [](prueba_obra_antigua_t *a) { a->num_pilares = 99; }, "no caben"},
        {"pilar que acaba en cimentacion", [](prueba_obra_antigua_t *a) { a->pilares[0].gpf = 0; }, "acabar"},
        {"pilar que acaba en un grupo de dos plantas", [](prueba_obra_antigua_t *a) { a->pilares[0].gpf = 2; },
         "una sola planta"},
        {"combinacion que no es un tipo", [](prueba_obra_antigua_t *a) { a->cce = {1, 9}; }, "no caben"},
        {"otra obra", [](prueba_obra_antigua_t *a) { a->nombre = "OTRA0001"; }, "No se encuentra la obra"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        nuevo();
        prueba_obra_antigua_t a = obra_ejemplo();
        a.pilares[2].exc_x = 0;
        a.pilares[2].fijacion = 0;
        c.cambia(&a);
        bool bien = true;
        const auto cajas = importa(a, &bien);
        EXPECT_FALSE(bien);
        ASSERT_FALSE(cajas.empty());
        EXPECT_TRUE(nombra(cajas, c.texto)) << cajas.back();
    }
    // an area shorter than a sector, or whose directory runs past its end
    // (beside the installed archive, which a new job record reads)
    for (const std::string &area : {std::string(100, '\0'), std::string("\0\x03", 2) + std::string(510, '\0')}) {
        nuevo();
        escribe("usr/VELK/BRALDEN/MALO.DAT", area);
        bool bien = true;
        const auto cajas = prueba_informes([&] { bien = sdq_importa_obra_antigua(&o, FALSO, "\\usr\\VELK\\BRALDEN\\MALO.DAT") != 0; });
        EXPECT_FALSE(bien);
        EXPECT_TRUE(nombra(cajas, "no caben")) << (cajas.empty() ? "" : cajas[0]);
    }
    nuevo();
    bool bien = true;
    const auto cajas = prueba_informes([&] { bien = sdq_importa_obra_antigua(&o, FALSO, "\\NO\\ESTA.DAT") != 0; });
    EXPECT_FALSE(bien);
    EXPECT_TRUE(nombra(cajas, "ESTA.DAT"));
}

// Coefficient and contour files whose counts or point numbers exceed what
// they hold are passed over with a warning; a one-vertex polyline is
// skipped with one.
TEST_F(ObraAntigua, LosFicherosDanyadosSeSaltan)
{
    const std::vector<std::pair<float, float>> puntos = {{0.f, 0.f}, {4.f, 0.f}, {4.f, 3.f}};
    const std::vector<prueba_ant_polilinea_t> contorno = {{1, 1, 1, "C", {1}, {1, 2, 3}}};
    struct Caso {
        const char *nombre, *cem, *con;
        std::string bytes;
        uint16_t contornos;
    };
    const Caso casos[] = {
        {"cem corto", "\x01", nullptr, "", 0},
        {"cem de mas registros", nullptr, nullptr, prueba_fichero_cem({{"P1", {{2.f, 2.f}}}}, 5, 1), 0},
        {"con de mas puntos", nullptr, nullptr, prueba_fichero_con(puntos, contorno, -1, 40), 0},
        {"con de mas polilineas", nullptr, nullptr, prueba_fichero_con(puntos, contorno, 3), 0},
        {"con con un punto fuera", nullptr, nullptr, prueba_fichero_con(puntos, {{1, 1, 1, "C", {1}, {1, 2, 9}}}), 0},
        {"con de un vertice", nullptr, nullptr, prueba_fichero_con(puntos, {{1, 1, 1, "UNO", {1}, {2}}, contorno[0]}), 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        nuevo();
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/VIEJA001.CEM"));
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/VIEJA001.CON"));
        const bool es_cem = std::string(c.nombre).rfind("cem", 0) == 0;
        escribe(es_cem ? "usr/VELK/BRALDEN/VIEJA001.CEM" : "usr/VELK/BRALDEN/VIEJA001.CON",
                c.cem != nullptr ? std::string(c.cem) : c.bytes);
        escribe("usr/VELK/BRALDEN/VIEJA001.GEN", prueba_fichero_gen());
        prueba_obra_antigua_t a = obra_ejemplo();
        a.pilares[2].exc_x = 0;
        a.pilares[2].fijacion = 0;
        bool bien = false;
        const auto cajas = importa(a, &bien);
        EXPECT_TRUE(bien);
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_TRUE(nombra(cajas, c.contornos == 1 ? "UNO" : "VIEJA001.C")) << cajas[0];
        EXPECT_EQ(o.numContornos, c.contornos);
        EXPECT_DOUBLE_EQ(o.pilar[0].planta[0].coef[0], 1.0);
    }
}

// The materials of the .GEN file: the concrete is looked for in codes 1 to
// 5 and the first that has it becomes the job's code (H-30 is only in code
// 3's database), with the named steels in their uses and the floors'
// concretes; the profile steel is taken in that code's steel codes.  A
// concrete no code knows changes nothing; a file that ends before its
// profile-steel record gives "#771#" and the defaults.
TEST_F(ObraAntigua, LosMaterialesDelFicheroGenBuscanSuNorma)
{
    struct Caso {
        const char *nombre;
        prueba_gen_t gen;
        int32_t norma;          // the job's code after the import (0: as it was)
        const char *hormigon;   // slab concrete (nullptr: the code's default)
        bool aviso;
    };
    const Caso casos[] = {
        {"solo en la norma 3", {"H-30", "ADN-420", "ADN-420", "AL-220", "AM-500", "S275", {"H-21", "HX-99"}}, 3, "H-30",
         false},
        {"en ninguna norma", {"HX-99", "ADN-420", "ADN-420", "AL-220", "AM-500", "F-26", {"H-21"}}, 0, nullptr, false},
        {"sin el acero de perfiles", {"H-30", "ADN-420", "", "", "", "", {}, true}, 0, nullptr, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        nuevo();
        const int32_t propia = o.normaHorm;
        ASSERT_NE(propia, 3);
        char *defecto = obra_nombre_material(&o.horm_forjados);
        escribe("usr/VELK/BRALDEN/VIEJA001.GEN", prueba_fichero_gen(c.gen));
        prueba_obra_antigua_t a = obra_ejemplo();
        a.pilares[2].exc_x = 0;
        a.pilares[2].fijacion = 0;
        bool bien = false;
        const auto cajas = importa(a, &bien);
        ASSERT_TRUE(bien);
        EXPECT_EQ(cajas.size(), c.aviso ? 1u : 0u) << (cajas.empty() ? "" : cajas[0]);
        if (c.aviso && !cajas.empty()) {
            EXPECT_EQ(cajas[0], msg_texto(EP_RECURSOS, 771));
        }
        EXPECT_EQ(o.normaHorm, c.norma != 0 ? c.norma : propia);
        EXPECT_STREQ(o.horm_forjados.nombre, c.hormigon != nullptr ? c.hormigon : defecto);
        EXPECT_STREQ(o.horm_forjados_cimentacion.nombre, c.hormigon != nullptr ? c.hormigon : defecto);
        cad_libera(defecto);
        if (c.norma != 3) continue;
        const serie_vigas_t &vn = o.datosRes.VigasNormales.serie[0], &vc = o.datosRes.VigasCimentacion.serie[0];
        for (const material_t *m : std::initializer_list<const material_t *>{&vn.acero_pos_vigas, &vn.acero_montaje_vigas, &vn.acero_alma_vigas, &vc.acero_pos_vigas,
                                    &vc.acero_montaje_vigas, &vc.acero_alma_vigas, &o.acero_inf_losas,
                                    &o.acero_inf_losas_cimentacion, &o.acero_inf_forjados, &o.acero_barras_pilares})
            EXPECT_STREQ(m->nombre, "ADN-420");
        for (const material_t *m : std::initializer_list<const material_t *>{&vn.acero_neg_vigas, &vc.acero_neg_vigas, &o.acero_sup_losas,
                                    &o.acero_sup_losas_cimentacion, &o.acero_sup_forjados})
            EXPECT_STREQ(m->nombre, "AL-220");
        for (const material_t *m : std::initializer_list<const material_t *>{&o.acero_estr_pilares, &vn.acero_estr_vigas, &vc.acero_estr_vigas,
                                    &o.acero_punzonamiento, &o.acero_punzonamiento_cimentacion})
            EXPECT_STREQ(m->nombre, "AM-500");
        EXPECT_STREQ(o.planta[0].horm_pilares_y_pantallas.nombre, "H-21");
        EXPECT_STREQ(o.planta[0].horm_adicional.nombre, "H-21");
        EXPECT_STREQ(o.planta[1].horm_pilares_y_pantallas.nombre, o.horm_pilares_y_pantallas.nombre);   // unknown: default
        // code 3's steel codes are 2 and 2: S275 is a rolled steel there,
        // not a cold-formed one (that slot keeps its code's default)
        EXPECT_EQ(o.normaAceroConf, 2);
        EXPECT_EQ(o.normaAceroLam, 2);
        EXPECT_STREQ(o.acero_perfiles_conf_pilares.nombre, "S250GD");
        EXPECT_STREQ(o.acero_perfiles_lam_pilares.nombre, "S275");
        // the tables follow the new steels: the job's column table is of
        // the column bars' series
        EXPECT_NE(o.datosRes.tablaPil, nullptr);
    }
}

// Old steel profiles: a first section value of 200 or more is profile
// value - 200 of the old table kind in the second value's low byte, turned
// when its high byte is set; a steel start gets the base-plate data of its
// piece.  A profile the tables do not hold is the conversion's error
// series' profile.
// The installed old tables, MT_PERFS.SP from its layout: four offsets, at
// t the entries (16-byte blank-padded name, i8 profile count, i8 type), at
// n + 2 the 16-byte profile names, at d + 2 64-byte records of 14 floats.
// Entry 0 is not a table; tables 1 to 3 hold six cold-formed omegas each,
// "OM1" to "OM6".
std::string mt_perfs()
{
    auto le = [](uint64_t v, int n) {
        std::string r;
        for (int i = 0; i < n; i++) r += char((v >> (8 * i)) & 0xFF);
        return r;
    };
    auto f32 = [](float x) {
        std::string r(4, '\0');
        memcpy(&r[0], &x, 4);
        return r;
    };
    auto nombre = [](std::string t) {
        t.resize(16, ' ');
        return t;
    };
    const float omega[14] = {0.05f, 0.0f, 0.1f, 0.1f, 0.003f, 0, 0, 0, 0, 0, 0, 0, 0.003f, 0.003f};
    std::string tabla = le(4, 2), nombres = "..", datos = "..";
    tabla += nombre("") + (char)0 + (char)0;
    for (int t = 1; t <= 3; t++) {
        tabla += nombre("OM") + (char)6 + (char)7;
        for (int k = 1; k <= 6; k++) {
            nombres += nombre("OM" + std::to_string(k));
            for (float v : omega) datos += f32(v);
            datos += std::string(8, 'x');
        }
    }
    const unsigned tt = 16, n = tt + (unsigned)tabla.size(), d = n + (unsigned)nombres.size();
    return le(0, 4) + le(tt, 4) + le(n, 4) + le(d, 4) + tabla + nombres + datos;
}

TEST_F(ObraAntigua, LosPerfilesAntiguosSonPiezasMetalicas)
{
    escribe("usr/VELK/BRALDEN/VIEJA001.GEN", prueba_fichero_gen());
    escribe("usr/VELK/BRALDEN/MT_PERFS.SP", mt_perfs());
    unidad.pon("VELKTEST", "1");   // the conversion's report goes to the test log
    prueba_obra_antigua_t a = obra_ejemplo();
    a.pilares[2].exc_x = 0;
    a.pilares[2].fijacion = 0;
    a.pilares[0].secciones = {{20512, 3}, {20512, 3}, {20512, 0x0103}, {30, 30}};
    bool bien = false;
    auto cajas = importa(a, &bien);
    ASSERT_TRUE(bien) << (cajas.empty() ? "" : cajas[0]);
    const pilar_t &p1 = o.pilar[0];
    ASSERT_EQ(p1.numPlantas, 4);
    for (uint16_t k = 0; k < 3; k++) {
        SCOPED_TRACE(k);
        const descpiez_t *pz = p1.planta[k].pieza;
        ASSERT_EQ(descpiez_tipo(pz), DESCPIEZ_METALICA);
        // profile 5 of old table 3, in the job's series
        char *n = piezalst_nombre(pz, o.datosRes.series_perfiles, 0);
        EXPECT_STREQ(n, "OM6");
        mem_free(n);
        EXPECT_EQ(descpiez_traspuesta(pz) != 0, k == 2);
    }
    EXPECT_EQ(descpiez_tipo(p1.planta[3].pieza), DESCPIEZ_HORMIGON_RECTANGULAR);
    EXPECT_NE(p1.dat_placa_anclaje, nullptr);
    EXPECT_EQ(o.pilar[1].dat_placa_anclaje, nullptr);   // a circle has none

    // A profile the tables do not hold lands on the conversion's error
    // series, which the report names; the job comes over.
    nuevo();
    a.pilares[1].secciones[0] = {29900, 2};   // profile 99: not in the tables
    cajas = importa(a, &bien);
    EXPECT_TRUE(bien) << (cajas.empty() ? "" : cajas[0]);
    ASSERT_EQ(o.numPilares, 3);
    ASSERT_EQ(descpiez_tipo(o.pilar[1].planta[0].pieza), DESCPIEZ_METALICA);
    const descr_perfil_t *pf = descpiez_piezamet(o.pilar[1].planta[0].pieza)->perfil;
    const serie_t *s = (const serie_t *)arr_GetPuntero(o.datosRes.series_perfiles, pf->indice_serie);
    EXPECT_STREQ(s->nombre, "_ERROR_");
}

// The services: the job's restore reaches the reader through its slot, the
// mode's "/ANTIGUA" through its own; a refused import leaves the record
// empty and copies nothing.
TEST_F(ObraAntigua, LosServiciosLlevanLaObraAlRegistro)
{
    const entpil_servicios_t antes = *entpil_servicios();
    const ep_servicios_t antes_ep = *ep_servicios();
    sdq_registra_servicios();
    ASSERT_NE(ep_servicios()->importa_antigua, nullptr);
    escribe("usr/VELK/ARCHIVO/ARCHIVO.DAT", prueba_archivo_obra_antigua(obra_ejemplo()));
    escribe("usr/VELK/BRALDEN/VIEJA001.GEN", prueba_fichero_gen());
    std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
    obra_libera(&o);
    o = obra_t{};
    obra_crea(&o, CIERTO, FALSO);
    bool bien = false;
    auto cajas = prueba_informes([&] { bien = ep_servicios()->importa_antigua(&o, "VIEJA001", "C:", FALSO) != 0; });
    EXPECT_TRUE(bien) << (cajas.empty() ? "" : cajas[0]);
    EXPECT_EQ(o.numPilares, 3);
    char ruta[VELK_MAX_PATH];
    obra_nombre_fichero(NULL, "VIEJA001", CIERTO, FALSO, ruta, sizeof ruta);
    EXPECT_STREQ(o.nombre, ruta);

    prueba_obra_antigua_t mala = obra_ejemplo();
    mala.grupos[0].plantas = 4;
    escribe("usr/VELK/ARCHIVO/ARCHIVO.DAT", prueba_archivo_obra_antigua(mala));
    obra_libera(&o);
    o = obra_t{};
    obra_crea(&o, CIERTO, FALSO);
    cajas = prueba_informes([&] { bien = ep_servicios()->importa_antigua(&o, "VIEJA001", "C:", FALSO) != 0; });
    EXPECT_FALSE(bien);
    EXPECT_TRUE(nombra(cajas, "no suman"));
    EXPECT_EQ(o.nombre, nullptr);
    EXPECT_EQ(o.numGrupos, 0);
    entpil_registra_servicios(&antes);
    ep_registra_servicios(&antes_ep);
}

}  // namespace
