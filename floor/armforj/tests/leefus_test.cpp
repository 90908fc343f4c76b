// Tests of the floor outline of the reinforcement mode: the export file read
// back from the floor program's writer and from fixture bytes, the view
// extent, damaged and old files refused without reading past their end,
// the outline and its texts drawn on a headless screen.
#include "leefus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apoyo.h"
#include "array.h"
#include "dibuni.h"
#include "fichplan.h"
#include "fus.h"
#include "genusfon.h"
#include "prueba_floorprog.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_panyos_planta.h"
#include "velkdir.h"
#include "velkstr.h"
#include "viga.h"
#include "vigageo.h"
#include "vigueta.h"

namespace {

// The bytes of an export file, built from its layout.
struct fus_t {
    std::vector<uint8_t> b;
    std::vector<size_t> cuentas;   // where each count lies
    fus_t &palabra(int v)
    {
        b.push_back((uint8_t)(v & 0xFF));
        b.push_back((uint8_t)((v >> 8) & 0xFF));
        return *this;
    }
    fus_t &cuenta(int n)
    {
        cuentas.push_back(b.size());
        return palabra(n);
    }
    fus_t &real(double d)
    {
        uint8_t x[8];
        std::memcpy(x, &d, 8);
        b.insert(b.end(), x, x + 8);
        return *this;
    }
    fus_t &punto(double x, double y) { return real(x).real(y); }
    fus_t &puntos(std::initializer_list<std::pair<double, double>> ps)
    {
        cuenta((int)ps.size());
        for (auto [x, y] : ps) punto(x, y);
        return *this;
    }
    fus_t &texto(double x, double y, double alto, const std::string &t)
    {
        punto(x, y).real(alto).real(0.0);
        cuenta((int)t.size());
        b.insert(b.end(), t.begin(), t.end());
        return *this;
    }
};

// Every section: one column with its axes and outline, two beams, a round
// column, one hatched column, panel lines, and a text in each text section.
fus_t completo()
{
    fus_t f;
    f.cuenta(4).punto(1, 1).punto(1.4, 1).punto(1, 0.6).punto(1, 1.4);   // 1 axes
    f.palabra(-1);                                                          // 2 beams
    f.palabra(-1).puntos({{0, 0}, {4, 0}, {4, 0}, {4, 3}});
    f.palabra(-1).puntos({{0, 5}, {4, 5}});
    f.palabra(0);
    f.puntos({{5, 5}, {6, 5}, {6, 5}, {6, 6}, {6, 6}, {5, 6}, {5, 6}, {5, 5}});   // 3 one column
    f.puntos({{8, 8}, {0.5, 0}});                                                 // 4 round column
    f.cuenta(14);                                                                 // 5 hatch of 7
    for (int i = 0; i < 7; i++) f.punto(5, 5 + 0.1 * i).punto(5.1 + 0.1 * i, 5);
    f.puntos({{0, 1}, {4, 1}});                                                   // 6 a joist
    f.cuenta(1).texto(1, 8, 1.0, "REF");                                          // 7
    f.palabra(-1).palabra(-1).cuenta(1).texto(2, 2, 0.2, "P1").puntos({{0, 2}, {1, 2}});   // 8
    f.palabra(0);
    f.cuenta(1).texto(6, 8, 1.0, "NOM");                                          // 9
    f.palabra(-1).cuenta(1).texto(0, 0, 0.1, "V1").palabra(0);                    // 10
    f.cuenta(0);                                                                  // 11
    return f;
}

class Contorno : public PruebaPanyos {
protected:
    pantalla_planta_t pantalla_;

    void SetUp() override
    {
        PruebaPanyos::SetUp();
        vdefObra.nombre = cad_duplica("\\OBRAS\\CASA.Q8E");
        vdefObra.titulo_1 = cad_duplica("Casa");
        char carpeta[VELK_MAX_PATH];
        vdir_ruta_sistema("\\OBRAS", carpeta, sizeof carpeta);
        std::filesystem::create_directories(carpeta);
        // the plot fonts the build made: labels are measured in them
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS",
                              unidad.en("usr/VELK/PLANOS"), std::filesystem::copy_options::recursive, ec);
        leefus_reinicia();
        pantalla_planta_abre(&pantalla_);
        ventana(-1, -1, 11, 11);
    }
    void TearDown() override
    {
        leefus_reinicia();
        gen_Termina();   // the glyph files are on this test's drive
        pantalla_planta_cierra(&pantalla_);
        PruebaPanyos::TearDown();
    }
    void ventana(double x0, double y0, double x1, double y1)
    {
        punto_t o = {x0, y0}, e = {x1, y1};
        esc_CambiaVentanaPantalla(&o, &e);
        vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
        blanco();
    }
    static void escribe(uint16_t g, const std::vector<uint8_t> &b)
    {
        char *nombre = fpl_nombre_fichero_fus(g);
        char ruta[VELK_MAX_PATH];
        vdir_ruta_sistema(nombre, ruta, sizeof ruta);
        cad_libera(nombre);
        std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char *>(b.data()), (std::streamsize)b.size());
    }
    static const lseg_t *unica(const array_t *a)
    {
        if (a == NULL || arr_GetNumElementos(a) != 1) return NULL;
        return static_cast<const lseg_t *>(arr_GetPuntero(a, 0));
    }
    void blanco() { pantalla_planta_blanco(); }
    int tinta(double x0, double y0, double x1, double y1) { return pantalla_planta_tinta(x0, y0, x1, y1); }
};

TEST_F(Contorno, SeccionesDeUnFicheroCompleto)
{
    escribe(1, completo().b);
    dibujo_fus_t *d = leefus_lee(1, CIERTO, FALSO);
    ASSERT_NE(d, nullptr);
    // The two beams in one list, in file order.
    const lseg_t *v = unica(d->vigas);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->num, 3u);
    EXPECT_DOUBLE_EQ(v->seg[1].q.y, 3.0);
    EXPECT_DOUBLE_EQ(v->seg[2].p.y, 5.0);
    // Of the column's four sides the first and the third.
    ASSERT_NE(d->contornos, nullptr);
    ASSERT_EQ(d->contornos->num, 2u);
    EXPECT_DOUBLE_EQ(d->contornos->seg[0].p.x, 5.0);
    EXPECT_DOUBLE_EQ(d->contornos->seg[0].p.y, 5.0);
    EXPECT_DOUBLE_EQ(d->contornos->seg[1].p.x, 6.0);
    EXPECT_DOUBLE_EQ(d->contornos->seg[1].p.y, 6.0);
    ASSERT_NE(d->circulares, nullptr);
    ASSERT_EQ(d->circulares->num, 1u);
    EXPECT_DOUBLE_EQ(d->circulares->seg[0].q.x, 0.5);
    ASSERT_NE(d->rayados, nullptr);
    ASSERT_EQ(arr_GetNumElementos(d->rayados), 1u);
    EXPECT_EQ(static_cast<const lseg_t *>(arr_GetPuntero(d->rayados, 0))->num, 7u);
    const lseg_t *p = unica(d->panyos);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->num, 1u);
    // The extent of the axes and the beams only.
    punto_t mn, mx;
    leefus_extension(&mn, &mx);
    EXPECT_DOUBLE_EQ(mn.x, 0.0);
    EXPECT_DOUBLE_EQ(mn.y, 0.0);
    EXPECT_DOUBLE_EQ(mx.x, 4.0);
    EXPECT_DOUBLE_EQ(mx.y, 5.0);
    EXPECT_GT(leefus_pos_textos(), 0);
    dbu_libera_contorno(d);
}

// No columns and no beams: the view of (0, 0) - (10, 10) with its 2 m margin.
TEST_F(Contorno, SinPilaresNiVigasVistaPorDefecto)
{
    fus_t f;
    f.cuenta(0).palabra(-1).palabra(0).cuenta(0).cuenta(0).cuenta(0).puntos({{1, 1}, {2, 2}});
    f.cuenta(0).palabra(-1).palabra(0).cuenta(0).palabra(0).cuenta(0);
    escribe(1, f.b);
    dibujo_fus_t *d = leefus_lee(1, CIERTO, FALSO);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->vigas, nullptr);
    EXPECT_EQ(d->rayados, nullptr);
    ASSERT_NE(d->contornos, nullptr);
    EXPECT_EQ(d->contornos->num, 0u);
    punto_t mn, mx;
    leefus_extension(&mn, &mx);
    EXPECT_EQ(mn.x, 0.0);
    EXPECT_EQ(mx.y, 10.0);
    double x0, y0, x1, y1;
    esc_GetVentanaMetros(&x0, &y0, &x1, &y1);
    EXPECT_LE(x0, -2.0 + 1e-9);
    EXPECT_LE(y0, -2.0 + 1e-9);
    EXPECT_GE(x1, 12.0 - 1e-9);
    EXPECT_GE(y1, 12.0 - 1e-9);
    dbu_libera_contorno(d);
}

TEST_F(Contorno, FicheroQueFaltaNoDaContorno)
{
    EXPECT_EQ(leefus_lee(2, CIERTO, FALSO), nullptr);
    EXPECT_TRUE(prueba_cajas().empty());
}

// Files refused with the old-format warning: the beam marker missing and
// sections that are not whole numbers of their items.
TEST_F(Contorno, SeccionesIncompletasComoFormatoAntiguo)
{
    struct caso_t {
        const char *que;
        std::function<void(fus_t &)> cambia;
    };
    const std::vector<caso_t> casos = {
        {"sin marca de vigas", [](fus_t &f) { f.b[f.cuentas[0] + 2 + 4 * 16] = 0; }},
        {"contorno impar", [](fus_t &f) { f.b[f.cuentas[3]] = 7; }},
        {"rayado de 6", [](fus_t &f) { f.b[f.cuentas[5]] = 12; }},
        {"texto de 161", [](fus_t &f) {
             f.b[f.cuentas[8]] = 161 & 0xFF;
             f.b[f.cuentas[8] + 1] = 0;
         }},
    };
    for (const caso_t &c : casos) {
        fus_t f = completo();
        c.cambia(f);
        escribe(1, f.b);
        dibujo_fus_t *d = NULL;
        std::vector<std::string> cajas = prueba_informes([&] { d = leefus_lee(1, CIERTO, FALSO); });
        EXPECT_EQ(d, nullptr) << c.que;
        ASSERT_EQ(cajas.size(), 1u) << c.que;
        EXPECT_NE(cajas[0].find("formato antiguo"), std::string::npos) << c.que << ": " << cajas[0];
        if (d != NULL) dbu_libera_contorno(d);
    }
}

// Every prefix of a file and every count raised by two are refused, each
// with one report, without reading past the end.
TEST_F(Contorno, PrefijosYCuentasCambiadas)
{
    const fus_t f = completo();
    for (size_t n = 0; n < f.b.size(); n++) {
        escribe(1, std::vector<uint8_t>(f.b.begin(), f.b.begin() + (long)n));
        dibujo_fus_t *d = NULL;
        std::vector<std::string> cajas = prueba_informes([&] { d = leefus_lee(1, FALSO, FALSO); });
        EXPECT_EQ(d, nullptr) << n;
        EXPECT_EQ(cajas.size(), 1u) << n;
        if (d != NULL) dbu_libera_contorno(d);
    }
    // the last counts: a larger one runs past the end
    for (size_t i : {f.cuentas[f.cuentas.size() - 1], f.cuentas[f.cuentas.size() - 3]}) {
        fus_t g = f;
        g.b[i] += 2;
        escribe(1, g.b);
        dibujo_fus_t *d = NULL;
        std::vector<std::string> cajas = prueba_informes([&] { d = leefus_lee(1, FALSO, FALSO); });
        EXPECT_EQ(d, nullptr) << i;
        EXPECT_EQ(cajas.size(), 1u) << i;
        if (d != NULL) dbu_libera_contorno(d);
    }
}

// The floor program's own writer read back: the beam's outline, the panel
// lines and the texts' part found.
TEST_F(Contorno, FicheroDelEscritorDeLaPlanta)
{
    apoyo_t *a = apoyo(APO_NADA, 0, 0), *b = apoyo(APO_NADA, 4, 0);
    viga_t *vi = viga(VPLANA, 0.30, {a, b});
    punto_t *po = (punto_t *)mem_malloc(2 * sizeof(punto_t)), *pe = (punto_t *)mem_malloc(2 * sizeof(punto_t));
    po[0] = {0, -0.15};
    po[1] = {0, 0.15};
    pe[0] = {4, -0.15};
    pe[1] = {4, 0.15};
    segViga_t *so = (segViga_t *)mem_malloc(sizeof(segViga_t)), *se = (segViga_t *)mem_malloc(sizeof(segViga_t));
    so->org = se->org = 0;
    so->ext = se->ext = 1;
    vi_asigna_puntos_org(po, 2, vi);
    vi_asigna_puntos_ext(pe, 2, vi);
    vi_asigna_segs_org(so, 1, vi);
    vi_asigna_segs_ext(se, 1, vi);
    panyo_t *u = panyo_suelto(PANYO_UNIDIR, {0, 0}, 0.0, 0.7, 0.12);
    l_insertar_cola(vt_crea(p_crea(0, 1), p_crea(4, 1), 6), pa_viguetas(u));
    prueba_fp_textos_fus.referencias = {{{5, 5}, "R"}};
    ASSERT_TRUE(fus_graba_grupo(1, pl_));

    dibujo_fus_t *d = leefus_lee(1, CIERTO, FALSO);
    ASSERT_NE(d, nullptr);
    const lseg_t *v = unica(d->vigas);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->num, 4u);   // the two end faces and the two sides
    const lseg_t *p = unica(d->panyos);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->num, 1u);
    EXPECT_DOUBLE_EQ(p->seg[0].p.y, 1.0);
    punto_t mn, mx;
    leefus_extension(&mn, &mx);
    EXPECT_DOUBLE_EQ(mn.y, -0.15);
    EXPECT_DOUBLE_EQ(mx.x, 4.0);
    EXPECT_GT(leefus_pos_textos(), 0);
    dbu_libera_contorno(d);
    EXPECT_TRUE(prueba_cajas().empty());
}

// On screen: the beams, each column closed by the lines across its two kept
// sides, the round column at its radius.
TEST_F(Contorno, DibujoDelContornoEnPantalla)
{
    escribe(1, completo().b);
    dibujo_fus_t *d = leefus_lee(1, FALSO, FALSO);
    ASSERT_NE(d, nullptr);
    blanco();
    dbu_dibuja_contorno(d, 1, FALSO);
    EXPECT_GT(tinta(1.9, -0.05, 2.1, 0.05), 0);     // beam (0, 0) - (4, 0)
    EXPECT_GT(tinta(5.95, 5.4, 6.05, 5.6), 0);      // second side, from the crosswise join
    EXPECT_GT(tinta(4.95, 5.4, 5.05, 5.6), 0);      // fourth side likewise
    EXPECT_GT(tinta(8.45, 7.95, 8.55, 8.05), 0);    // round column, radius 0.5
    EXPECT_EQ(tinta(7.9, 7.9, 8.1, 8.1), 0);        // its centre empty
    EXPECT_EQ(tinta(1.5, 8.3, 2.5, 8.7), 0);        // texts off
    dbu_libera_contorno(d);
}

// A switched-off text section is read past: only the names are drawn.
TEST_F(Contorno, TextosApagadosSeSaltan)
{
    escribe(1, completo().b);
    dibujo_fus_t *d = leefus_lee(1, FALSO, FALSO);
    ASSERT_NE(d, nullptr);
    leefus_asigna_vista_texto(LEEFUS_NOMBRES, CIERTO);
    blanco();
    leefus_dibuja_textos(1, NULL);
    EXPECT_GT(tinta(5.9, 7.9, 9.1, 9.1), 0);        // "NOM" box from (6, 8), 3 m by 1 m
    EXPECT_EQ(tinta(0.9, 7.9, 4.1, 9.1), 0);        // "REF" switched off
    dbu_libera_contorno(d);
}

// Draw-only reading keeps nothing and draws the lines as it reads them.
TEST_F(Contorno, SoloDibujoNoGuardaNada)
{
    escribe(1, completo().b);
    blanco();
    EXPECT_EQ(leefus_lee(1, FALSO, CIERTO), nullptr);
    EXPECT_GT(tinta(1.9, -0.05, 2.1, 0.05), 0);
    EXPECT_GT(tinta(5.95, 5.4, 6.05, 5.6), 0);   // every side of the column
    EXPECT_TRUE(prueba_cajas().empty());
}

// Without a file read, texts are not drawn: their place is unknown.
TEST_F(Contorno, SinLecturaNoSeDibujanTextos)
{
    escribe(1, completo().b);
    leefus_asigna_vista_texto(LEEFUS_NOMBRES, CIERTO);
    blanco();
    leefus_dibuja_textos(1, NULL);
    EXPECT_EQ(tinta(-1, -1, 11, 11), 0);
}

}   // namespace
