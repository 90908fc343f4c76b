// Tests of the governing force triples of a span: the list of the piece
// (vertices of a concrete span's set, combinations of the steel family of a
// steel span), the weight applied in the list but not through the entry of
// a combination, the reference match within 0.00005, rows asked beyond the
// list shown, and lists a piece cannot go with refused.
#include "hpesimo.h"

#include <gtest/gtest.h>

#include "convers.h"
#include "datmater.h"
#include "pilares_prueba.h"
#include "pilpesim.h"
#include "prueba_informes.h"

namespace {

int s_familia = DATMATER_LAMINADO;
int familia(const miembro_metalico_t *) { return s_familia; }

class Pesimos : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        hpesimo_registra_familia(familia);
        s_familia = DATMATER_LAMINADO;
        vertices_[0] = {0.00001, 1.0, 0.0, 0.0};   // the default vertex
        vertices_[1] = {1.0, 250.0, 12.5, 3.25};
        set_.vertices.numero = 2;
        set_.vertices.lista = vertices_;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 6; j++) comb_[i][j] = 10.0 * i + j;
        lista_.numCombs = 3;
        lista_.comb = comb_;
    }
    void TearDown() override
    {
        hpesimo_quita_lista();
        hpesimo_registra_familia(NULL);
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        ObraPilares::TearDown();
    }
    vertice_pesimo_t vertices_[2];
    pesimos_t set_{};
    double comb_[3][6];
    combs_pilar_t lista_{};
    int32_t sistema_ = 1;
};

TEST_F(Pesimos, HormigonDaLosVerticesYElPesoSoloEnLaLista)
{
    const planta_pilar_t *pl = &pilar({1})->planta[0];
    EXPECT_EQ(hpesimo_num_combs(&o, pl, &set_, NULL, NULL), 2);
    double N = 0, Mx = 0, My = 0;
    ASSERT_TRUE(hpesimo_esfuerzos(0, &N, &Mx, &My, NULL, &set_));
    EXPECT_DOUBLE_EQ(N, 0.00001);
    ASSERT_TRUE(hpesimo_esfuerzos_comb(&o, pl, &set_, NULL, NULL, 0, &N, NULL, NULL));
    EXPECT_DOUBLE_EQ(N, 1.0);
    ASSERT_TRUE(hpesimo_esfuerzos_comb(&o, pl, &set_, NULL, NULL, 1, NULL, &Mx, &My));
    EXPECT_DOUBLE_EQ(Mx, 12.5);
    EXPECT_DOUBLE_EQ(My, 3.25);
    // the list's cells, in the user's units
    hpesimo_pon_lista(NULL, &set_, NULL);
    EXPECT_DOUBLE_EQ(*(double *)hpesimo_dato_celda(1, 0, 0), conv_convierte(1, 6, 0.00001));
    EXPECT_DOUBLE_EQ(*(double *)hpesimo_dato_celda(1, 1, 1), conv_convierte(1, 7, 12.5));
    EXPECT_DOUBLE_EQ(*(double *)hpesimo_dato_celda(1, 1, 2), conv_convierte(1, 7, 3.25));
    // a row beyond the list shown reads zeros, nothing past its end
    EXPECT_DOUBLE_EQ(*(double *)hpesimo_dato_celda(1, 2, 0), 0.0);
    EXPECT_DOUBLE_EQ(*(double *)hpesimo_dato_celda(1, -1, 1), 0.0);
}

TEST_F(Pesimos, AceroDaLasCombinacionesDeSuFamilia)
{
    const planta_pilar_t *pl = &pilar({1}, true)->planta[0];
    combs_pilar_t conf{};
    double c[1][6] = {{-7, 0, 0, 0, -8, -9}};
    conf.numCombs = 1;
    conf.comb = c;
    struct Caso {
        int familia;
        const combs_pilar_t *conf, *lam;
        uint16_t numero;
        double N, Mx, My;   // entry 0
    };
    for (const Caso &k : {Caso{DATMATER_LAMINADO, NULL, &lista_, 3, 0, 4, 5},
                          Caso{DATMATER_ARMADO, NULL, &lista_, 3, 0, 4, 5},
                          Caso{DATMATER_CONFORMADO, &conf, NULL, 1, -7, -8, -9}}) {
        SCOPED_TRACE(k.familia);
        s_familia = k.familia;
        EXPECT_EQ(hpesimo_num_combs(&o, pl, NULL, k.conf, k.lam), k.numero);
        double N = 1, Mx = 1, My = 1;
        ASSERT_TRUE(hpesimo_esfuerzos_comb(&o, pl, NULL, k.conf, k.lam, 0, &N, &Mx, &My));
        EXPECT_EQ(N, k.N);   // moments with their sign
        EXPECT_EQ(Mx, k.Mx);
        EXPECT_EQ(My, k.My);
    }
    s_familia = DATMATER_LAMINADO;
    double N;
    EXPECT_TRUE(hpesimo_esfuerzos(2, &N, NULL, NULL, &lista_, NULL));
    EXPECT_EQ(N, 20.0);
    prueba_omite(1);   // the last entry of the list is 2
    EXPECT_FALSE(hpesimo_esfuerzos(3, &N, NULL, NULL, &lista_, NULL));
    EXPECT_EQ(N, 0.0);
    // a rolled member with only a cold-formed list: reported, nothing listed
    prueba_omite(2);
    EXPECT_EQ(hpesimo_num_combs(&o, pl, NULL, &conf, NULL), 0);
}

TEST_F(Pesimos, LaReferenciaCoincideHasta0_00005)
{
    const planta_pilar_t *pl = &pilar({1})->planta[0];
    struct Caso {
        double d;
        int es;
    };
    for (const Caso &k : {Caso{0.0, 1}, Caso{0.00005, 1}, Caso{-0.00005, 1}, Caso{0.0001, 0}}) {
        SCOPED_TRACE(k.d);
        hpesimo_marca_combinacion(250.0 + k.d, 12.5 + k.d, 3.25 + k.d);
        EXPECT_EQ(hpesimo_es_pesimo(&o, pl, &set_, NULL, NULL), k.es);
    }
    hpesimo_marca_combinacion(250.0, 12.5, 3.26);   // one value off
    EXPECT_EQ(hpesimo_es_pesimo(&o, pl, &set_, NULL, NULL), 0);
}

}   // namespace
