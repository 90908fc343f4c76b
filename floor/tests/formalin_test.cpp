// Tests of chaining a floor's beams into beam alignments.
#include <gtest/gtest.h>

#include <vector>

#include "formalin.h"
#include "prueba_planta.h"

class Alineaciones : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
        destino_ = arr_Crear(0, elem_PUNTERO, 0);
        avisos_.clear();
    }
    void TearDown() override
    {
        arr_DestruirPunteros(destino_, alvi_libera);
        PruebaPlanta::TearDown();
    }
    // The new alignments' beam positions, one alignment a row.
    std::vector<std::vector<int>> alineaciones()
    {
        std::vector<std::vector<int>> r;
        for (uint32_t i = 0; i < arr_GetNumElementos(destino_); i++) {
            const aliviga_t *a = (const aliviga_t *)arr_GetPuntero(destino_, i);
            std::vector<int> v;
            for (uint16_t k = 0; k < alvi_num_vigas(a); k++) v.push_back(alvi_num_viga(k, a));
            r.push_back(v);
        }
        return r;
    }
    static void aviso(viga_t *vi, int modo, planta_uni_t *pl)
    {
        EXPECT_EQ(modo, 2);
        EXPECT_NE(pl, nullptr);
        avisos_.push_back(vi);
    }
    // Three collinear beams left, middle, right (positions 1, 2, 3).
    void tres(double anchoMedio = 0.3, tipoViga_t tipoMedio = VPLANA)
    {
        apoyo_t *s1 = apoyo(APO_VIGA, 4, 0), *s2 = apoyo(APO_VIGA, 8, 0);
        izq_ = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), s1});
        medio_ = viga(tipoMedio, anchoMedio, {s1, s2});
        der_ = viga(VPLANA, 0.3, {s2, apoyo(APO_NADA, 12, 0)});
    }
    void forma(std::initializer_list<viga_t *> orden, BOOL todas = FALSO)
    {
        lista_t *l = l_crear();
        for (viga_t *vi : orden) l_insertar_cola(vi, l);
        oav_forma_alineaciones(pl_->vigas, l, destino_, aviso, todas, pl_);
        EXPECT_EQ(l_longitud(l), (int32_t)orden.size());   // the list is the caller's
        l_destruir(l);
    }
    array_t *destino_ = NULL;
    viga_t *izq_ = NULL, *medio_ = NULL, *der_ = NULL;
    static std::vector<viga_t *> avisos_;
};
std::vector<viga_t *> Alineaciones::avisos_;

// Given middle, left, right: one alignment ordered left, middle, right.
TEST_F(Alineaciones, MedioIzquierdaDerecha)
{
    tres();
    forma({medio_, izq_, der_});
    EXPECT_EQ(alineaciones(), (std::vector<std::vector<int>>{{1, 2, 3}}));
    EXPECT_EQ(avisos_, (std::vector<viga_t *>{medio_, izq_, der_}));
    aliviga_t *a = (aliviga_t *)arr_GetPuntero(destino_, 0);
    for (viga_t *vi : {izq_, medio_, der_}) EXPECT_EQ(vi_aliviga(vi), a);
}

// Beams of reversed direction chain the same way: the direction follows
// each beam's far end.
TEST_F(Alineaciones, VigasInvertidas)
{
    apoyo_t *s1 = apoyo(APO_VIGA, 4, 0), *s2 = apoyo(APO_VIGA, 8, 0);
    viga_t *a = viga(VPLANA, 0.3, {s1, apoyo(APO_NADA, 0, 0)});    // runs west
    viga_t *b = viga(VPLANA, 0.3, {s1, s2});
    viga_t *c = viga(VPLANA, 0.3, {apoyo(APO_NADA, 12, 0), s2});   // runs west
    forma({b, c, a});
    EXPECT_EQ(alineaciones(), (std::vector<std::vector<int>>{{1, 2, 3}}));
    (void)a;
    (void)c;
}

// A beam of width 0 never starts nor joins an alignment.
TEST_F(Alineaciones, AnchoCero)
{
    tres(0.0);
    forma({medio_, izq_, der_}, CIERTO);
    EXPECT_EQ(alineaciones(), (std::vector<std::vector<int>>{{1}, {3}}));
    EXPECT_EQ(vi_aliviga(medio_), nullptr);
}

// A beam already in an alignment is left alone and makes none.
TEST_F(Alineaciones, YaAlineada)
{
    tres();
    aliviga_t *propia = alvi_crea(CIERTO);
    vi_asigna_aliviga(propia, medio_);
    forma({medio_, izq_, der_});
    EXPECT_EQ(alineaciones(), (std::vector<std::vector<int>>{{1}, {3}}));
    EXPECT_EQ(vi_aliviga(medio_), propia);
    EXPECT_EQ(alvi_num_vigas(propia), 0);
    alvi_libera(propia);
}

// With todas 0 only beams to be reinforced start alignments.
TEST_F(Alineaciones, SoloArmables)
{
    for (BOOL todas : {FALSO, CIERTO}) {
        SCOPED_TRACE(todas ? "todas" : "solo armables");
        planta();
        arr_DestruirPunteros(destino_, alvi_libera);
        destino_ = arr_Crear(0, elem_PUNTERO, 0);
        viga_t *noArmada = viga(VTIPO_26, 0.3, {apoyo(APO_NADA, 0, 5), apoyo(APO_NADA, 4, 5)});
        forma({noArmada}, todas);
        EXPECT_EQ(alineaciones().size(), todas ? 1u : 0u);
        EXPECT_EQ(vi_aliviga(noArmada) != nullptr, (bool)todas);
    }
}
