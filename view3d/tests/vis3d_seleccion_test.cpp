// The selection box of the 3D view without its dialog: segments against the
// box, window and crossing selection, the frames' grip zones and their drag,
// and the pass over element files written by the element writers (two
// storeys of columns) with the box a drag left.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "dlgselma.h"
#include "elemento.h"
#include "frlocel.h"
#include "frpilar.h"
#include "frtipos.h"
#include "lin_elem.h"
#include "prueba_informes.h"
#include "velkfrnt.h"
#include "vis3d.h"
#include "vis3d_seleccion.h"
#include "vol_proy.h"

namespace {

struct Caja {
    dlgvis3d_t *d = nullptr;
    Caja(const double m[3], const double M[3])
    {
        d = vis3d_crea(1, m, M, 0);
        for (int k = 0; k < 3; k++) d->min_rect[k] = m[k], d->max_rect[k] = M[k];
    }
    ~Caja() { vis3d_destruye(&d); }
};

TEST(Vista3D_SeleccionCaja, SegmentosContraLaCaja)
{
    const double m[3] = {0, 0, 0}, M[3] = {10, 10, 10};
    Caja c(m, M);
    struct Caso {
        double a[3], b[3];
        bool corta, dentro;
    } casos[] = {
        {{2, 2, 2}, {8, 8, 8}, true, true},          // inside
        {{0, 0, 0}, {10, 10, 10}, true, true},       // on the bounds
        {{-5, 5, 5}, {15, 5, 5}, true, false},       // through it on x
        {{-5, -5, 5}, {15, 15, 5}, true, false},     // the diagonal through it
        {{-5, 5, -5}, {15, 5, 15}, true, false},     // through it on x and z
        {{-5, 11, 5}, {15, 11, 5}, false, false},    // beside it on y
        {{-5, -20, 5}, {5, -1, 5}, false, false},    // clipped on x to y -10.5 .. -1: below y
        {{-20, 5, 5}, {-1, 5, 5}, false, false},     // beside it on x
        {{5, 5, 11}, {5, 5, 20}, false, false},      // above it
        {{-10, 5, 12}, {20, 5, 30}, false, false},   // clipped on x to z 18 .. 24: above
        {{-10, 5, -8}, {20, 5, 22}, true, false},    // clipped on x to z 2 .. 12: meets
        {{-10, 5, -20}, {20, 5, -5}, false, false},  // clipped on x to z -15 .. -10: below
    };
    for (const Caso &k : casos) {
        for (int sentido = 0; sentido < 2; sentido++) {
            const double *a = sentido == 0 ? k.a : k.b, *b = sentido == 0 ? k.b : k.a;
            EXPECT_EQ(vis3d_linea_corta(c.d, a, b) != 0, k.corta)
                << a[0] << "," << a[1] << "," << a[2] << " - " << b[0] << "," << b[1] << "," << b[2];
            EXPECT_EQ(vis3d_linea_dentro(c.d, a, b) != 0, k.dentro);
        }
    }
}

TEST(Vista3D_SeleccionCaja, PorVentanaTodoDentroYPorCruceUnSegmentoBasta)
{
    const double m[3] = {0, 0, 0}, M[3] = {10, 10, 10};
    Caja c(m, M);
    LinElem dentro, cruza, fuera, vacio;
    dentro.anyade_linea(1, 1, 1, 2, 2, 2);
    cruza.anyade_linea(1, 1, 1, 2, 2, 2);
    cruza.anyade_linea(5, 5, 5, 5, 5, 15);   // leaves the box at the top
    fuera.anyade_linea(20, 20, 20, 30, 30, 30);
    c.d->seleccion_por_ventana = 1;
    EXPECT_TRUE(vis3d_elemento_en_caja(c.d, dentro));
    EXPECT_FALSE(vis3d_elemento_en_caja(c.d, cruza));
    EXPECT_FALSE(vis3d_elemento_en_caja(c.d, fuera));
    EXPECT_FALSE(vis3d_elemento_en_caja(c.d, vacio));   // pumps and nodes have no segments
    c.d->seleccion_por_ventana = 0;
    EXPECT_TRUE(vis3d_elemento_en_caja(c.d, dentro));
    EXPECT_TRUE(vis3d_elemento_en_caja(c.d, cruza));
    EXPECT_FALSE(vis3d_elemento_en_caja(c.d, fuera));
    EXPECT_FALSE(vis3d_elemento_en_caja(c.d, vacio));
}

// A frame from (0, 0) to (10, 20): the corner zones reach 3.5 and 7 in.
TEST(Vista3D_SeleccionCaja, ZonasDelMarcoConLasEsquinasPrimero)
{
    struct Caso {
        double u, v;
        int zona;
    } casos[] = {
        {0, 0, 1},     {3.5, 7, 1},  {10, 0, 2},   {6.5, 7, 2},   {10, 20, 3}, {6.5, 13, 3}, {0, 20, 4},
        {3.5, 13, 4},  {5, 0, 5},    {5, 7, 5},    {10, 10, 6},   {5, 20, 7},  {0, 10, 8},   {-3, 10, 8},
        {5, 10, 0},    {5, 25, 7},   {12, -4, 2},  {3.6, 7.1, 0},
    };
    for (const Caso &k : casos) EXPECT_EQ(vis3d_zona_marco(k.u, k.v, 0, 0, 10, 20), k.zona) << k.u << "," << k.v;
}

TEST(Vista3D_SeleccionCaja, ElArrastrePorEsquinaYLadoYSuFinOSuCancelacion)
{
    const double m[3] = {0, 0, 0}, M[3] = {10, 8, 6};
    Caja c(m, M);
    dlgvis3d_t *d = c.d;
    // the upper right corner of the x-z frame: a move past the opposite
    // corner on either axis changes nothing
    ASSERT_TRUE(vis3d_inicio_marco(d, VIS3D_X_Z, 9.5, 5.5));
    EXPECT_TRUE(d->moviendo_esquina);
    EXPECT_EQ(d->num_esq_lin, 3);
    EXPECT_EQ(d->user_item_actual, VIS3D_X_Z);
    EXPECT_DOUBLE_EQ(d->max_arrastre[0], 9.5);
    EXPECT_DOUBLE_EQ(d->max_arrastre[2], 5.5);
    vis3d_mueve_marco(d, -1, 3, VIS3D_X_Z);
    vis3d_mueve_marco(d, 4, -1, VIS3D_X_Z);
    EXPECT_DOUBLE_EQ(d->max_arrastre[0], 9.5);
    EXPECT_DOUBLE_EQ(d->max_arrastre[2], 5.5);
    vis3d_mueve_marco(d, 4, 3, VIS3D_X_Z);
    EXPECT_DOUBLE_EQ(d->max_arrastre[0], 4);
    EXPECT_DOUBLE_EQ(d->max_arrastre[2], 3);
    double umin, vmin, umax, vmax;
    vis3d_marco_de_vista(d, VIS3D_X_Z, &umin, &vmin, &umax, &vmax);
    EXPECT_DOUBLE_EQ(umax, 4);   // the frame shows the dragged box
    // cancelled: the box and the frames are as they were
    vis3d_cancela_marco(d);
    EXPECT_FALSE(d->moviendo_esquina || d->moviendo_linea);
    EXPECT_EQ(d->user_item_actual, 0);
    vis3d_marco_de_vista(d, VIS3D_X_Z, &umin, &vmin, &umax, &vmax);
    EXPECT_DOUBLE_EQ(umax, 10);
    EXPECT_DOUBLE_EQ(d->max_rect[2], 6);

    // a click in the middle starts nothing
    EXPECT_FALSE(vis3d_inicio_marco(d, VIS3D_X_Y, 5, 4));
    EXPECT_EQ(d->user_item_actual, 0);

    // the upper side of the x-y frame (y up to 8): down to 2, never below
    // its lower side, then applied; shown in SOLIDO before, the new pass is
    // in ESQUEMA, unturned
    d->tipo_modelado = SOLIDO;
    d->ocultacion_calculada = 1;
    d->vista.pon_giro_z(std::sin(0.3), std::cos(0.3));
    ASSERT_TRUE(vis3d_inicio_marco(d, VIS3D_X_Y, 5, 7.9));
    EXPECT_TRUE(d->moviendo_linea);
    EXPECT_EQ(d->num_esq_lin, 3);
    vis3d_mueve_marco(d, 5, -3, VIS3D_X_Y);
    EXPECT_DOUBLE_EQ(d->max_arrastre[1], 7.9);
    vis3d_fin_marco(d, 2, 2);
    EXPECT_DOUBLE_EQ(d->max_rect[1], 2);
    EXPECT_DOUBLE_EQ(d->min_rect[0], 0);   // a side moves one value only
    EXPECT_DOUBLE_EQ(d->max_rect[0], 10);
    EXPECT_FALSE(d->moviendo_esquina || d->moviendo_linea);
    EXPECT_EQ(d->user_item_actual, 0);
    EXPECT_TRUE(d->dibujando);
    EXPECT_EQ(d->siguiente_elemento, 0u);
    EXPECT_EQ(d->tipo_modelado, ESQUEMA);
    EXPECT_FALSE(d->ocultacion_calculada);
    double u, v;
    d->vista.transforma(1, 0, 0, &u, &v, NULL, NULL, NULL, 0);
    double u0, v0;
    d->vista.transforma(0, 0, 0, &u0, &v0, NULL, NULL, NULL, 0);
    EXPECT_NEAR(std::fabs(u - u0), 1.0, 1e-12);   // x along the screen again: no turn left
    // no drag can start while a pass runs
    EXPECT_FALSE(vis3d_inicio_marco(d, VIS3D_X_Y, 0, 0));
}

struct Escritor {
    FILE *f;
    std::vector<elemento_pos_t> pos;

    void pilar(double x, double z0, double z1)
    {
        frpilar_t r{};
        r.tipo = 'R';
        r.xorg = r.xext = x, r.zorg = z0, r.zext = z1;
        r.E = 2.5e6, r.nu = 0.2, r.PE = 2.5, r.factFlex = r.factTor = r.factAxil = 1.;
        r.def_a_cort = 'N';
        r.factEmpOrg = r.factEmpExt = 1.;
        r.b = r.h = 0.4;
        vars_locel_t *v = locel_crea();
        for (int k = 1; k <= 4; k++) fr_vars_anyade_nudo(v, k);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_PILAR);
        d.registro = &r;
        elemento_pos_t p{};
        EXPECT_EQ(elemento_graba_registro(f, v, &d, 1, FALSO, &p), CIERTO);
        p.ielem_front = (uint32_t)pos.size();
        pos.push_back(p);
        locel_libera(v);
    }
};

class Vista3D_SeleccionPasada : public PruebaCajas {
protected:
    // columns at x = 0..4: elements 0..4 from z 0 to 3, 5..9 from 3 to 6
    dlgvis3d_t *abre_dos_plantas()
    {
        std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
        Escritor w{std::fopen(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT").c_str(), "wb"), {}};
        EXPECT_NE(w.f, nullptr);
        if (w.f == NULL) return NULL;
        for (int i = 0; i < 5; i++) w.pilar(i, 0, 3);
        for (int i = 0; i < 5; i++) w.pilar(i, 3, 6);
        std::fclose(w.f);
        elemento_graba_pos((uint32_t)w.pos.size(), w.pos.data());
        elemento_graba_nelem(0, NULL, (uint32_t)w.pos.size(), 0);
        const double lim[6] = {-0.2, -0.2, 0, 4.2, 0.2, 6};
        elemento_graba_limites(lim);
        front_t fr{};
        fr.NumVar = 60;
        fr.NumElem = (uint32_t)w.pos.size();
        fr.NumHip = 1;
        fr.campo_byte_1 = 8;
        fr_graba_param(&fr, FALSO, NULL);
        const uint32_t n = elemento_abre_ficheros();
        EXPECT_EQ(n, 10u);
        if (n == 0) return NULL;
        dlgvis3d_t *d = vis3d_crea(n, lim, lim + 3, 0);
        pasa(d);
        return d;
    }
    static void pasa(dlgvis3d_t *d)
    {
        while (!vis3d_paso(d)) {
        }
    }
    static std::vector<uint32_t> seleccion(const dlgvis3d_t *d)
    {
        return std::vector<uint32_t>(d->seleccionados.begin(), d->seleccionados.begin() + d->num_de_seleccionados);
    }
    void TearDown() override { elemento_cierra_ficheros(); }
};

TEST_F(Vista3D_SeleccionPasada, ElLadoSuperiorBajadoAlPrimerPisoSeleccionaLaPlantaBaja)
{
    dlgvis3d_t *d = abre_dos_plantas();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->num_de_seleccionados, 10u);   // the first box holds the model
    // the x-z frame's upper side (z 6.3) down to 3.05, as a user drags it
    ASSERT_TRUE(vis3d_inicio_marco(d, VIS3D_X_Z, 2.0, 6.2));
    EXPECT_TRUE(d->moviendo_linea);
    vis3d_mueve_marco(d, 2.0, 4.0, VIS3D_X_Z);
    vis3d_fin_marco(d, 2.0, 3.05);
    EXPECT_DOUBLE_EQ(d->max_rect[2], 3.05);
    pasa(d);
    EXPECT_EQ(seleccion(d), (std::vector<uint32_t>{0, 1, 2, 3, 4}));
    // the view turns about the selection's centre: x 0..4, z 0..3
    EXPECT_DOUBLE_EQ(d->vista.centro_x, 2.0);
    EXPECT_DOUBLE_EQ(d->vista.centro_z, 1.5);
    // by crossing, the upper columns touch the box at z 3 and are taken too
    d->seleccion_por_ventana = 0;
    vis3d_pasada_de_caja(d);
    pasa(d);
    EXPECT_EQ(d->num_de_seleccionados, 10u);
    // a box beside every column: nothing, with the centre at the box's
    // centre and the markers 5 % of its smaller plan size
    for (int k = 0; k < 3; k++) d->min_rect[k] = 10, d->max_rect[k] = 20;
    d->max_rect[1] = 12;
    vis3d_pasada_de_caja(d);
    pasa(d);
    EXPECT_EQ(d->num_de_seleccionados, 0u);
    EXPECT_DOUBLE_EQ(d->vista.centro_x, 15);
    EXPECT_DOUBLE_EQ(d->vista.centro_y, 11);
    EXPECT_DOUBLE_EQ(d->vista.centro_z, 15);
    EXPECT_DOUBLE_EQ(d->tam_simbolo, 0.1);
    vis3d_destruye(&d);
}

// The ranges the selection dialog reads each value in: the margin is a
// quarter of the displayed extents' largest size (here z, 40: 10), the lower
// value from the least less the margin up to the box's upper value, the
// upper one from the box's lower value up to the greatest plus the margin.
TEST(Vista3D_SeleccionDialogo, RangosDeCadaValor)
{
    const double min_lim[3] = {0, -5, 0}, max_lim[3] = {20, 5, 40};
    const double min_rect[3] = {2, -1, 3}, max_rect[3] = {18, 4, 6};
    EXPECT_DOUBLE_EQ(dlgselma_margen(min_lim, max_lim), 10.0);
    struct Caso {
        int eje, superior;
        double desde, hasta;
    } casos[] = {
        {0, 0, -10, 18}, {0, 1, 2, 30}, {1, 0, -15, 4}, {1, 1, -1, 15}, {2, 0, -10, 6}, {2, 1, 3, 50},
    };
    for (const Caso &c : casos) {
        double desde = 0, hasta = 0;
        dlgselma_rango(min_lim, max_lim, min_rect, max_rect, c.eje, c.superior, &desde, &hasta);
        EXPECT_DOUBLE_EQ(desde, c.desde) << c.eje << " " << c.superior;
        EXPECT_DOUBLE_EQ(hasta, c.hasta) << c.eje << " " << c.superior;
    }
}

// The extents the dialog shows are the orthographic views' windows (the
// model's, a flat axis widened), and the dialog cannot open while the view
// is busy.
TEST(Vista3D_SeleccionDialogo, LimitesMostradosYVistaOcupada)
{
    const double m[3] = {0, 0, 0}, M[3] = {10, 20, 0};
    dlgvis3d_t *d = vis3d_crea(1, m, M, 0);
    vis3d_ventanas(d);
    double lo[3], hi[3];
    vis3d_limites_mostrados(d, lo, hi);
    EXPECT_DOUBLE_EQ(lo[0], 0);
    EXPECT_DOUBLE_EQ(hi[0], 10);
    EXPECT_DOUBLE_EQ(lo[1], 0);
    EXPECT_DOUBLE_EQ(hi[1], 20);
    // flat in z: widened by 2.5 % of the x-z window's larger size (10) either side
    EXPECT_DOUBLE_EQ(lo[2], -0.25);
    EXPECT_DOUBLE_EQ(hi[2], 0.25);
    for (int16_t dlgvis3d_t::*ocupado : {&dlgvis3d_t::dibujando, &dlgvis3d_t::calculando_ocultacion,
                                          &dlgvis3d_t::exportando}) {
        d->*ocupado = 1;
        EXPECT_FALSE(vis3d_dialogo_seleccion(d));
        d->*ocupado = 0;
    }
    vis3d_destruye(&d);
}

}  // namespace
