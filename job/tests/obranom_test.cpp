// Tests of the names of a job's groups, floors and foundation: defaults from
// the column-entry catalog, own names kept only when they differ, and the
// floor texts used as formats only with their integer conversions.
#include <gtest/gtest.h>

#include <string>

#include "obramat.h"
#include "obranom.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

// Appends a group of n floors of height 3 m, as the floors dialog leaves it.
static void anyade_grupo(obra_t *o, uint16_t n)
{
    o->grupo = (grupo_t *)mem_realloc(o->grupo, (o->numGrupos + 1) * sizeof(grupo_t));
    grupo_t *g = &o->grupo[o->numGrupos];
    *g = grupo_t{};
    g->numPlantas = n;
    g->sismo = datsismo_crea_grupo(o->sismo);
    g->desplRotulos = desrot_crea();
    o->planta = (planta_t *)mem_realloc(o->planta, (o->numPlantas + n) * sizeof(planta_t));
    for (uint16_t i = 0; i < n; i++) {
        planta_t *p = &o->planta[o->numPlantas + i];
        *p = planta_t{};
        p->altura = 3.0;
        p->sismo = datsismo_crea_planta(o->sismo);
        obra_material_defecto(&p->horm_pilares_y_pantallas, MAT_HORMIGON);
        obra_material_defecto(&p->horm_adicional, MAT_HORMIGON);
    }
    o->numPlantas += n;
    o->numGrupos++;
    cota_inserta_asoc(o->numGrupos, n, o->puntos, 1);
    obra_actualiza_niveles(o);
}

class ObraNombres : public PruebaObra {
protected:
    ObraNombres() : PruebaObra("obranom (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        conf_lee_internacional(NULL);
    }
    void TearDown() override
    {
        EXPECT_EQ(prueba_obra_vivos(), 0);
        PruebaObra::TearDown();
    }
    // A structure job (or a duct job) with groups of 1, 3 and 1 floors.
    void crea(BOOL estructura = CIERTO)
    {
        obra_crea(&o, estructura, !estructura);
        anyade_grupo(&o, 1);
        anyade_grupo(&o, 3);
        anyade_grupo(&o, 1);
        EXPECT_EQ(prueba_invariantes_obra(&o), "");
    }
    void libera()
    {
        EXPECT_EQ(prueba_invariantes_obra(&o), "");
        o.nombre = cad_duplica("/OBRAS/N.Q8E");   // a job with floors is a named job
        if (o.titulo_1 == NULL) o.titulo_1 = cad_duplica("N");
        obra_libera(&o);
    }
    obra_t o;
};

TEST_F(ObraNombres, NombresPorDefectoDePlantasGruposYCimentacion)
{
    crea();
    EXPECT_EQ(prueba_toma(obra_nombre_cimentacion(&o)), "Cimentacion");
    EXPECT_EQ(prueba_toma(obra_nombre_planta(&o, 3)), "Planta 3");
    EXPECT_EQ(prueba_toma(obra_nombre_rango_plantas(&o, 2, 3)), "Plantas 2 y 3");
    EXPECT_EQ(prueba_toma(obra_nombre_rango_plantas(&o, 2, 4)), "Plantas 2 a 4");
    EXPECT_EQ(prueba_toma(obra_nombre_grupo(&o, 1)), "Planta 1");
    EXPECT_EQ(prueba_toma(obra_nombre_grupo(&o, 2)), "Plantas 2 a 4");
    EXPECT_EQ(prueba_toma(obra_nombre_grupo(&o, 3)), "Planta 5");
    EXPECT_EQ(prueba_toma(obra_nombre_grupo_o_cimentacion(&o, 0)), "Cimentacion");
    EXPECT_EQ(prueba_toma(obra_nombre_hipotesis(&o, 1)), "Sobrecargas de uso");   // one of its nature: no number
    libera();

    crea(FALSO);   // a duct-only job has the other texts
    EXPECT_EQ(prueba_toma(obra_nombre_cimentacion(&o)), "Nivel de arranque");
    EXPECT_EQ(prueba_toma(obra_nombre_planta(&o, 1)), "Nivel 1");
    EXPECT_EQ(prueba_toma(obra_nombre_grupo(&o, 2)), "Niveles 2 a 4");
    libera();
}

TEST_F(ObraNombres, UnNombrePropioSeGuardaSoloSiDifiereDelPorDefecto)
{
    crea();
    struct Caso {
        const char *nombre;
        bool guardado;
    } casos[] = {{"Planta 3", false}, {"PLANTA 3", true}, {"Sotano", true}, {NULL, false}};
    for (const Caso &c : casos) {
        obra_pon_nombre_planta(&o, 3, c.nombre);
        EXPECT_EQ(o.planta[2].nombrePlanta != NULL, c.guardado) << (c.nombre ? c.nombre : "NULL");
        EXPECT_EQ(prueba_toma(obra_nombre_planta(&o, 3)), c.nombre ? c.nombre : "Planta 3");
    }
    obra_pon_nombre_cimentacion(&o, "Cimentacion");
    EXPECT_EQ(o.nombreCim, nullptr);
    obra_pon_nombre_cimentacion(&o, "Zapatas");
    EXPECT_EQ(prueba_toma(obra_nombre_cimentacion(&o)), "Zapatas");

    // A group of several floors: its range name removes its own name.
    obra_pon_nombre_grupo(&o, 2, "Tipo");
    EXPECT_EQ(prueba_toma(obra_nombre_grupo(&o, 2)), "Tipo");
    obra_pon_nombre_grupo(&o, 2, "Plantas 2 a 4");
    EXPECT_EQ(o.grupo[1].nombreGrupo, nullptr);

    // A group of one floor gives the name to its floor.
    obra_pon_nombre_grupo(&o, 3, "Cubierta");
    EXPECT_EQ(o.grupo[2].nombreGrupo, nullptr);
    obra_pon_nombre_grupo_o_planta(&o, 3, "Cubierta");
    EXPECT_EQ(o.grupo[2].nombreGrupo, nullptr);
    EXPECT_STREQ(o.planta[4].nombrePlanta, "Cubierta");
    EXPECT_EQ(prueba_toma(obra_nombre_grupo(&o, 3)), "Cubierta");
    obra_pon_nombre_grupo_o_planta(&o, 2, "Tipo");
    EXPECT_STREQ(o.grupo[1].nombreGrupo, "Tipo");

    EXPECT_STREQ(obra_pon_titulo_1(&o, "Edificio"), "Edificio");
    EXPECT_STREQ(obra_titulo_1(&o), "Edificio");
    libera();
}

// Floor texts come from a catalog that a translator edits: only the integer
// conversions the text is given are filled, and never beyond 80 characters.
TEST(ObraNombresFormato, SoloConversionesEnterasYComoMucho80Caracteres)
{
    struct Caso {
        const char *texto;
        int args;
        const char *esperado;
    } casos[] = {
        {"Planta %d", 1, "Planta 7"},
        {"Plantas %d y %d", 2, "Plantas 7 y 9"},
        {"Pl. %03d-%-2u|", 2, "Pl. 007-9 |"},
        {"Planta %s", 1, "Planta %s"},           // a string conversion: plain text
        {"Planta %d %n", 1, "Planta %d %n"},
        {"Planta %d", 2, "Planta %d"},           // fewer conversions than arguments
        {"Plantas %d y %d y %d", 2, "Plantas %d y %d y %d"},
        {"100%% planta %d", 1, "100% planta 7"},
        {"Planta", 0, "Planta"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(prueba_toma(obranom_formatea(c.texto, c.args, 7, 9)), c.esperado) << c.texto;

    std::string largo(120, 'x');
    EXPECT_EQ(prueba_toma(obranom_formatea((largo + "%d").c_str(), 1, 7, 9)), largo.substr(0, 80));
    EXPECT_EQ(prueba_toma(obranom_formatea(("%d" + largo).c_str(), 1, 7, 9)), ("7" + largo).substr(0, 80));
}
