// Tests of the label displacements of beam lines: lines and spans, keys,
// the number of setting-out plans and the synchronisation with the plan
// list.
#include <gtest/gtest.h>

#include <vector>

#include "desrot.h"
#include "obra_fixture.h"
#include "velkspy.h"
#include "velkstr.h"

class ObraRotulos : public PruebaObra {
protected:
    ObraRotulos() : PruebaObra("desrot (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_obra_grupos(&o, {1, 2});
    }
    void TearDown() override
    {
        INVARIANTES(o);
        for (uint16_t g = 0; g <= o.numGrupos; g++) desrot_comprueba(desrot_de_grupo(&o, g), o.datosPlanosEstr->numPlanosReplanteo);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    double dx(uint16_t g, uint16_t p, uint16_t t, uint16_t r)
    {
        double x, y;
        desrot_desplazamiento(&o, g, p, t, r, NULL, &x, &y);
        return x;
    }
    // The x displacements of span t of line p of group g on every plan.
    std::vector<double> fila(uint16_t g, uint16_t p, uint16_t t)
    {
        std::vector<double> v;
        for (uint16_t r = 0; r < o.datosPlanosEstr->numPlanosReplanteo; r++) v.push_back(dx(g, p, t, r));
        return v;
    }
    obra_t o;
};

TEST_F(ObraRotulos, PorticosTramosYClaves)
{
    desrot_inserta_portico(&o, 1, 0, 2);
    EXPECT_EQ(desrot_de_grupo(&o, 1)->portico[0].tramo[0].planoRepl, nullptr);   // no plans yet
    desrot_cambia_num_planos(&o, 5);
    EXPECT_EQ(fila(1, 0, 1), (std::vector<double>{0, 0, 0, 0, 0}));
    desrot_inserta_portico(&o, 1, 0, 4);
    desrot_inserta_portico(&o, 1, 2, 1);
    EXPECT_EQ(desrot_num_porticos(&o, 1), 3);
    EXPECT_EQ(desrot_num_tramos_total(&o, 1), 7);
    char *k = desrot_nombre(1, 2, 3, 4);
    EXPECT_STREQ(k, "NOMVIG_G01P002T03R04");
    cad_libera(k);
    struct {
        const char *clave;
        BOOL guardada;
    } claves[] = {
        {"NOMVIG_G01P000T03R04", CIERTO},
        {"NOMVIG_G01P001T01R00", CIERTO},
        {"NOMVIX_G01P000T03R04", FALSO},   // another prefix
        {"NOMVIG_G03P000T00R00", FALSO},   // no such group
        {"NOMVIG_G01P003T00R00", FALSO},   // no such line
        {"NOMVIG_G01P002T01R00", FALSO},   // no such span
        {"NOMVIG_G01P000T00R05", FALSO},   // no such plan
        {"NOMVIG_G01P000T00R00x", FALSO},
        {"", FALSO},
    };
    for (const auto &c : claves) EXPECT_EQ(desrot_asigna_por_nombre(&o, c.clave, 0.5, -0.5), c.guardada) << c.clave;
    EXPECT_EQ(dx(1, 0, 3, 4), 0.5);
    EXPECT_EQ(dx(1, 1, 1, 0), 0.5);
    char *nombre = NULL;
    double x, y;
    desrot_desplazamiento(&o, 1, 0, 3, 4, &nombre, &x, &y);
    EXPECT_STREQ(nombre, "NOMVIG_G01P000T03R04");
    EXPECT_EQ(y, -0.5);
    cad_libera(nombre);
    // A new span count, even one more, resets the line.
    desrot_asigna_num_tramos(&o, 1, 0, 5);
    EXPECT_EQ(fila(1, 0, 3), (std::vector<double>{0, 0, 0, 0, 0}));
    desrot_asigna_por_nombre(&o, "NOMVIG_G01P001T01R00", 0.7, 0);
    desrot_intercambia_porticos(&o, 1, 0, 1);
    EXPECT_EQ(dx(1, 0, 1, 0), 0.7);
    desrot_anula_portico(&o, 1, 0);
    EXPECT_EQ(desrot_de_grupo(&o, 1)->portico[0].numTramos, 1);
    EXPECT_EQ(dx(1, 0, 0, 0), 0.0);
    desrot_copia_grupo(&o, 1, 0);
    EXPECT_EQ(desrot_num_porticos(&o, 0), 3);
    desrot_borra_portico(&o, 1, 2);
    desrot_vacia_grupo(&o, 1);
    EXPECT_EQ(desrot_num_porticos(&o, 1), 0);
}

TEST_F(ObraRotulos, SincronizarConLaListaDePlanos)
{
    desrot_inserta_portico(&o, 0, 0, 1);
    desrot_inserta_portico(&o, 2, 0, 1);
    desrot_cambia_num_planos(&o, 4);
    for (uint16_t r = 0; r < 4; r++)
        for (uint16_t g : {0, 2}) {
            char *k = desrot_nombre(g, 0, 0, r);
            desrot_asigna_por_nombre(&o, k, 10.0 * r + g, 0);
            cad_libera(k);
        }
    // Plans 1 and 2 deleted, a new one between plan 0 and plan 3, and a
    // plan of another kind in the list.
    desrot_plano_t lista[] = {{DESROT_PLANO_REPLANTEO, 0}, {1, 7}, {DESROT_PLANO_REPLANTEO, DESROT_PLANO_NUEVO},
                              {DESROT_PLANO_REPLANTEO, 3}};
    desrot_sincroniza_planos(&o, lista, 4);
    ASSERT_EQ(o.datosPlanosEstr->numPlanosReplanteo, 3);
    // The new one, inserted before the deleted ones went, took a copy of
    // the plan then at its place.
    EXPECT_EQ(fila(0, 0, 0), (std::vector<double>{0, 10, 30}));
    EXPECT_EQ(fila(2, 0, 0), (std::vector<double>{2, 12, 32}));
    EXPECT_EQ(lista[0].indice, 0);
    EXPECT_EQ(lista[1].indice, 7);
    EXPECT_EQ(lista[2].indice, 1);
    EXPECT_EQ(lista[3].indice, 2);
    // A plan at the end copies the last one; an empty list removes them all.
    desrot_plano_t mas[] = {{DESROT_PLANO_REPLANTEO, 0}, {DESROT_PLANO_REPLANTEO, 1}, {DESROT_PLANO_REPLANTEO, 2},
                            {DESROT_PLANO_REPLANTEO, DESROT_PLANO_NUEVO}};
    desrot_sincroniza_planos(&o, mas, 4);
    EXPECT_EQ(fila(0, 0, 0), (std::vector<double>{0, 10, 30, 30}));
    desrot_sincroniza_planos(&o, NULL, 0);
    EXPECT_EQ(o.datosPlanosEstr->numPlanosReplanteo, 0);
    EXPECT_EQ(desrot_de_grupo(&o, 0)->portico[0].tramo[0].planoRepl, nullptr);
    desrot_plano_t uno[] = {{DESROT_PLANO_REPLANTEO, DESROT_PLANO_NUEVO}};
    desrot_sincroniza_planos(&o, uno, 1);
    EXPECT_EQ(fila(2, 0, 0), (std::vector<double>{0}));
}
