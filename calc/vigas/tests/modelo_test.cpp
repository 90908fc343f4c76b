// The beam bars of the solved model read from its element files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "elemento.h"
#include "frbahinc.h"
#include "frelems.h"
#include "frlocel.h"
#include "frparte.h"
#include "frtipos.h"
#include "kirmod.h"
#include "prueba_informes.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

class BarrasModelo : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
        op.version = 109;
        op.numVarFront = 100;
        op.numhip = 1;
        op.rotacion_coplanar = CIERTO;
    }
    // A horizontal bar from (x0, 0) to (x1, 0) at level 3 with n force points.
    void barra(FILE *f, double x0, double x1, uint16_t n, const double *pos, int32_t primero, BOOL ficticia,
               int32_t n0 = 1, int32_t n1 = 2)
    {
        barra_xy(f, x0, 0., x1, 0., n, pos, primero, ficticia, n0, n1);
    }
    // The same from (x0, y0) to (x1, y1), its ends set in by 0.15 m.
    void barra_xy(FILE *f, double x0, double y0, double x1, double y1, uint16_t n, const double *pos,
                  int32_t primero, BOOL ficticia, int32_t n0, int32_t n1)
    {
        bahorzinc_t r{};
        r.tipo = 'R';
        r.ficticia = ficticia;
        r.xorg = x0, r.xext = x1, r.yorg = y0, r.yext = y1, r.zorg = r.zext = 3.;
        const double l = hypot(x1 - x0, y1 - y0), ux = l > 0. ? (x1 - x0) / l : 0., uy = l > 0. ? (y1 - y0) / l : 0.;
        r.dxorg = 0.15 * ux, r.dxext = -0.15 * ux;
        r.dyorg = 0.15 * uy, r.dyext = -0.15 * uy;
        r.E = 2.5e6, r.nu = 0.2, r.factRigidez = 1., r.factTor = 1.;
        r.def_a_cort = 'S';
        r.aplicar_empotramientos_a_matriz_rigidez = 'S';
        r.EmpOrg = r.EmpExt = 1.;
        r.b = 0.3, r.h = 0.5;
        r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = 0.15;
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, n0);
        fr_vars_anyade_nudo(v, n1);
        fr_vars_anyade_nudo(v, 3);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_BAHORZINC);
        d.registro = &r;
        d.num_puntos_esf = n;
        d.pos_rel = const_cast<double *>(pos);
        d.pos_primer_esf = primero;
        elemento_pos_t p{};
        ASSERT_TRUE(elemento_graba_registro(f, v, &d, 1, FALSO, &p));
        p.ielem_front = (uint32_t)pos_.size();
        pos_.push_back(p);
        locel_libera(v);
    }
    void parte(FILE *f, int32_t nudo = 3)
    {
        frparte_t r{0., 0., 3.};
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, nudo);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_PARTE);
        d.registro = &r;
        elemento_pos_t p{};
        ASSERT_TRUE(elemento_graba_registro(f, v, &d, 1, FALSO, &p));
        pos_.push_back(p);
        locel_libera(v);
    }
    // A use of a substructure joining the nodes given: in the element file,
    // not in the index, as the renumbering leaves it.
    void uso(FILE *f, uint32_t tipo, std::initializer_list<int32_t> nudos, BOOL movido = FALSO)
    {
        vars_locel_t *v = locel_crea();
        for (int32_t n : nudos) fr_vars_anyade_nudo(v, n);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_USO_SST;
        d.usoSST.sst = 1;
        d.usoSST.NumVarTotal = 3 * (uint32_t)nudos.size() + 30;
        d.usoSST.tipo = tipo;
        d.usoSST.coef[0] = 1.;
        d.usoSST.desplazado = movido;
        d.usoSST.z = movido ? 3. : 0.;
        elemento_pos_t p{};
        ASSERT_TRUE(elemento_graba_registro(f, v, &d, 1, FALSO, &p));
        locel_libera(v);
    }
    fr_opciones_lectura_t op{};
    std::vector<elemento_pos_t> pos_;
};

TEST_F(BarrasModelo, LasBarrasDeVigaConPuntosDeEsfuerzoEnElOrdenDelFichero)
{
    const double irregular[4] = {0., 0.25, 0.75, 1.};
    FILE *f = lc_fopen(ELEM_FICH_DAT, "wb", "prueba", __LINE__);
    barra(f, 0., 6., 3, NULL, 0, FALSO);
    barra(f, 6., 7., 2, NULL, 15, CIERTO);     // a fictitious connection
    parte(f);                                 // no bar
    barra(f, 6., 11., 4, irregular, 15, FALSO);
    barra(f, 11., 12., 0, NULL, 0, FALSO, 7, 5);   // no force points: a joist of an older model
    barra(f, 12., 16., 5, NULL, 35, FALSO, 5, 9);   // five: a joist with its forces
    lc_fclose(f);
    elemento_graba_pos((uint32_t)pos_.size(), pos_.data());
    kir_barra_modelo_t *b = nullptr;
    std::vector<kir_vigueta_t> vs;
    ASSERT_EQ(kir_lee_modelo(ELEM_FICH_POS, ELEM_FICH_DAT, 0, 6, &op, &b, &vs), 2);
    ASSERT_EQ(vs.size(), 2u);   // the joists, with their nodes, their ends and their force points
    EXPECT_EQ(vs[0].numPuntos, 0);
    EXPECT_EQ(vs[0].posEsfuerzos, -1);
    EXPECT_EQ(vs[1].ielem, 5u);
    EXPECT_EQ(vs[1].numPuntos, 5);
    EXPECT_EQ(vs[1].posEsfuerzos, 35);
    EXPECT_DOUBLE_EQ(vs[1].b, 0.3);
    EXPECT_DOUBLE_EQ(vs[1].h, 0.5);
    // the joist with forces a bar of its own after the beam bars
    std::vector<kir_barra_modelo_t> todas(b, b + 2);
    mem_free(b);
    kir_barras_viguetas(&vs, &todas);
    ASSERT_EQ(todas.size(), 3u);
    EXPECT_EQ(vs[0].numero, 0);
    EXPECT_EQ(vs[0].barra, -1);
    EXPECT_EQ(vs[1].numero, 3);
    EXPECT_EQ(vs[1].barra, 2);
    EXPECT_TRUE(todas[2].vigueta);
    EXPECT_EQ(todas[2].barra.numero, 3);
    EXPECT_EQ(todas[2].barra.numPuntos, 5);
    EXPECT_EQ(todas[2].barra.posEsfuerzos, 35);
    EXPECT_DOUBLE_EQ(todas[2].xorg, 12.15);
    EXPECT_DOUBLE_EQ(todas[2].xext, 15.85);
    EXPECT_EQ(todas[2].nudo[0], 5u);
    EXPECT_EQ(todas[2].nudo[1], 9u);
    EXPECT_EQ(vs[0].ielem, 4u);
    EXPECT_EQ(vs[0].nudo[0], 7u);
    EXPECT_EQ(vs[0].nudo[1], 5u);
    EXPECT_DOUBLE_EQ(vs[0].xn[0], 11.);
    EXPECT_DOUBLE_EQ(vs[0].xorg, 11.15);
    EXPECT_DOUBLE_EQ(vs[0].xext, 11.85);
    EXPECT_DOUBLE_EQ(vs[0].z, 3.);
    ASSERT_EQ(kir_lee_barras_modelo(ELEM_FICH_POS, ELEM_FICH_DAT, 0, 6, &op, &b), 2);
    EXPECT_EQ(b[0].barra.numero, 1);
    EXPECT_EQ(b[0].barra.numPuntos, 3);
    EXPECT_EQ(b[0].barra.posEsfuerzos, 0);
    EXPECT_EQ(b[0].barra.pos_rel, nullptr);
    EXPECT_DOUBLE_EQ(b[0].xorg, 0.15);
    EXPECT_DOUBLE_EQ(b[0].xext, 5.85);
    EXPECT_DOUBLE_EQ(b[0].b, 0.3);
    EXPECT_EQ(b[1].barra.numero, 2);
    EXPECT_EQ(b[1].ielem, 3u);
    EXPECT_EQ(b[1].barra.posEsfuerzos, 15);
    ASSERT_NE(b[1].barra.pos_rel, nullptr);
    EXPECT_DOUBLE_EQ(b[1].barra.pos_rel[1], 0.25);
    mem_free(b);
    // An index that does not hold the elements asked for, or a record past
    // the end of its file: refused naming the file, no bar.
    std::vector<std::string> avisos =
        prueba_informes([&] { EXPECT_EQ(kir_lee_barras_modelo(ELEM_FICH_POS, ELEM_FICH_DAT, 2, 5, &op, &b), -1); });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("POS.V3D"), std::string::npos) << avisos[0];
    pos_[0].posicion = 1u << 30;
    elemento_graba_pos((uint32_t)pos_.size(), pos_.data());
    avisos = prueba_informes([&] { EXPECT_EQ(kir_lee_barras_modelo(ELEM_FICH_POS, ELEM_FICH_DAT, 0, 5, &op, &b), -1); });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("ELEMENTO.DAT"), std::string::npos) << avisos[0];
}

// Where a beam of two bars, A (0,0)-(4,0) on nodes 11, 12 and B (4,0)-(8,0)
// on nodes 12, 13, goes on across their joint (node 12) and where it meets
// a support there, by what else the node joins.  The line's two ends are
// never crossed.
TEST_F(BarrasModelo, LaVigaSigueSobreViguetasYVigasQueApoyanYSeApoyaEnLoDemas)
{
    enum que_t { NADA, VIGUETA, VIGUETA_ESF, PILAR, FICTICIA, VIGA_APOYADA, VIGA_CRUZA, B_AL_REVES, VIGA_ENCIMA, MURO, LOSA };
    const struct {
        que_t que;
        bool sigue;
    } casos[] = {
        {NADA, true},           // two bars of one beam
        {VIGUETA, true},        // a joist bears on the beam
        {VIGUETA_ESF, true},    // a joist with its force points
        {PILAR, false},         // another element at the node (a column's) bears the beam
        {FICTICIA, false},      // a fictitious connection
        {VIGA_APOYADA, true},   // a beam across ends there: it bears on this one
        {VIGA_CRUZA, false},    // a beam across goes on: they cross
        {B_AL_REVES, true},     // B drawn from its far end
        {VIGA_ENCIMA, false},   // a third bar on the line at the node: no single next bar
        {MURO, false},          // a shear wall's use joins the node (and B's other end: B runs along it)
        {LOSA, true},           // a slab's use: the beam goes on along the slab's edge
    };
    for (const auto &k : casos) {
        pos_.clear();
        FILE *f = lc_fopen(ELEM_FICH_DAT, "wb", "prueba", __LINE__);
        barra_xy(f, 0., 0., 4., 0., 2, NULL, 0, FALSO, 11, 12);
        if (k.que == B_AL_REVES) barra_xy(f, 8., 0., 4., 0., 2, NULL, 10, FALSO, 13, 12);
        else barra_xy(f, 4., 0., 8., 0., 2, NULL, 10, FALSO, 12, 13);
        switch (k.que) {
        case VIGUETA: barra_xy(f, 4., 0., 4., 3., 0, NULL, 0, FALSO, 12, 20); break;
        case VIGUETA_ESF: barra_xy(f, 4., 0., 4., 3., KIR_PUNTOS_VIGUETA, NULL, 20, FALSO, 12, 20); break;
        case PILAR: parte(f, 12); break;
        case FICTICIA: barra_xy(f, 4., 0., 4., 1., 2, NULL, 20, CIERTO, 12, 20); break;
        case VIGA_APOYADA: barra_xy(f, 4., 0., 4., 5., 2, NULL, 20, FALSO, 12, 20); break;
        case VIGA_CRUZA:
            barra_xy(f, 4., -5., 4., 0., 2, NULL, 20, FALSO, 21, 12);
            barra_xy(f, 4., 0., 4., 5., 2, NULL, 30, FALSO, 12, 20);
            break;
        case VIGA_ENCIMA: barra_xy(f, 4., 0., 6., 0., 2, NULL, 20, FALSO, 12, 20); break;
        case MURO:   // after a slab's use, moved to its floor
            uso(f, SST_LOSA, {11, 30});
            uso(f, SST_PANTALLA, {12, 13, 25}, CIERTO);
            break;
        case LOSA: uso(f, SST_LOSA, {11, 12, 13}); break;
        default: break;
        }
        if (k.que == MURO || k.que == LOSA) barra_xy(f, 9., 0., 12., 0., 2, NULL, 20, FALSO, 26, 27);   // a record after the use
        lc_fclose(f);
        elemento_graba_pos((uint32_t)pos_.size(), pos_.data());
        kir_barra_modelo_t *b = nullptr;
        const int32_t num = kir_lee_barras_modelo(ELEM_FICH_POS, ELEM_FICH_DAT, 0, (uint32_t)pos_.size(), &op, &b);
        ASSERT_GE(num, 2) << k.que;
        if (k.que == VIGUETA || k.que == VIGUETA_ESF) {
            EXPECT_EQ(num, 2) << "a joist is no beam bar";
        }
        const int finB = k.que == B_AL_REVES ? 1 : 0;   // B's end at the joint
        EXPECT_EQ(b[0].nudo[1], 12u) << k.que;
        EXPECT_EQ(b[1].nudo[finB], 12u) << k.que;
        EXPECT_EQ(b[0].continua[1] != 0, k.sigue) << k.que;
        EXPECT_EQ(b[1].continua[finB] != 0, k.sigue) << k.que;
        EXPECT_FALSE(b[0].continua[0]) << k.que;
        EXPECT_FALSE(b[1].continua[1 - finB]) << k.que;
        // the wall's use (the second in the file) at every node it joins
        EXPECT_EQ(b[0].muro[0], 0) << k.que;
        EXPECT_EQ(b[0].muro[1], k.que == MURO ? 2 : 0) << k.que;
        EXPECT_EQ(b[1].muro[0], k.que == MURO ? 2 : 0) << k.que;
        EXPECT_EQ(b[1].muro[1], k.que == MURO ? 2 : 0) << k.que;
        mem_free(b);
    }
}

TEST_F(BarrasModelo, LasCuentasDeElementosDicenDondeEmpiezanLosGenerales)
{
    const uint32_t sst[2] = {40, 2};
    elemento_graba_nelem(2, sst, 7, 3);
    uint32_t saltar = 0, generales = 0;
    ASSERT_TRUE(kir_lee_nelem(ELEM_FICH_NELEM, 2, &saltar, &generales));
    EXPECT_EQ(saltar, 42u);
    EXPECT_EQ(generales, 7u);
    std::vector<std::string> avisos =
        prueba_informes([&] { EXPECT_FALSE(kir_lee_nelem(ELEM_FICH_NELEM, 3, &saltar, &generales)); });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("NELEM.V3D"), std::string::npos) << avisos[0];
    EXPECT_EQ(saltar, 42u);
}

}  // namespace
