// The composition list as the plans' list writers write it, read into
// distributions and families: the reader speaks the writer's layout.
#include "tpllista.h"   // first: its title-block kinds share a name with the composition's text

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

constexpr int32_t TIPO_CAJETIN_VACIO = CAJ_VACIO;
#undef CAJ_VACIO

#include "formato.h"
#include "matrsime.h"
#include "prueba_composicion.h"
#include "prueba_unidad.h"
#include "superfam.h"
#include "tablaray.h"

namespace {

const char *const DIRECTORIO = "/usr/VELK/COMPOSICION";

// One part as TRABEX's list writers give it: occurrences, no table rows,
// the bounding rectangle, its name, its plot file and its key.
void parte(FILE *f, const char *nombre, const char *plot, unsigned clave)
{
    fprintf(f, "1\n");
    ASSERT_TRUE(tpl_graba_datos_dibujo(f, 0, 0, 0.0, 0, nullptr, nullptr));
    ASSERT_TRUE(tpl_graba_rectangulo(f, 0.4, 0.3));
    ASSERT_TRUE(tpl_graba_linea(f, nombre, TPL_MAX_NOMBRE_PARTE));
    ASSERT_TRUE(tpl_graba_linea(f, plot, TPL_MAX_RUTA_PLANO));
    fprintf(f, "%u\n", clave);
}

TEST(Familias, LaListaQueEscribenLosPlanosSeLeeEntera)
{
    UnidadPrueba unidad;
    prueba_escribe_fuente_composicion(unidad);
    std::filesystem::create_directories(unidad.en("usr/VELK/COMPOSICION"));
    std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    formarray_t *formatos = formarray_crea_falso();
    const superfam_perifericos_t perifericos = {formatos, formatos};
    tablarray_t *tablas = tablarray_crea();
    superfamilia_t *s = superfam_crea();
    BOOL cancelado = FALSO;
    std::string error;
    const char *ruta = "/usr/VELK/TEMPORAL/LISTA.LST";
    FILE *f = tpl_abre_lista_en(ruta, nullptr, "OBRA", 1, CIERTO);
    ASSERT_NE(f, nullptr);
    const int32_t claves[] = {7, 7};   // both families in one group
    ASSERT_TRUE(tpl_graba_famiarray(f, 2, claves, 1, "Trazador A1"));
    cajetin_plano_t caj = {};
    caj.periferico = 1;
    caj.tipoCaj = TIPO_CAJETIN_VACIO;
    caj.ancho = 0.18;
    caj.alto = 0.06;
    ASSERT_TRUE(tpl_graba_familia(f, 2, &caj, nullptr, nullptr));
    ASSERT_TRUE(tpl_graba_dibujo(f, 0, 1, "PLANTA 1", FALSO));
    parte(f, "PLANTA 1", "/usr/VELK/PLANOS/P1.FPL", 1);
    ASSERT_TRUE(tpl_graba_dibujo(f, 0, 1, "PLANTA 2", CIERTO));
    parte(f, "PLANTA 2", "/usr/VELK/PLANOS/P2.FPL", 2);
    ASSERT_TRUE(tpl_graba_familia(f, 1, nullptr, nullptr, nullptr));
    ASSERT_TRUE(tpl_graba_dibujo(f, 0, 1, "CUADRO", FALSO));
    parte(f, "CUADRO", "/usr/VELK/PLANOS/P3.FPL", 3);
    ASSERT_TRUE(tpl_cierra_lista_dibujos(f));

    FILE *g = fopen(unidad.en("usr/VELK/TEMPORAL/LISTA.LST").c_str(), "rb");
    ASSERT_NE(g, nullptr);
    char obra[200];
    ASSERT_NE(fgets(obra, sizeof obra, g), nullptr);   // the job name is the caller's
    EXPECT_STREQ(obra, "OBRA\r\n");   // the writers end their lines CR LF
    const BOOL ok = superfam_lee(s, DIRECTORIO, "CONTORNO", nullptr, &cancelado, FALSO, perifericos, tablas, g,
                                 &error);
    fclose(g);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(s->famiarrays.size(), 1u);
    const famiarray_t *a = s->famiarrays[0];
    EXPECT_STREQ(famplano_descripcion(a->datos), "Trazador A1");
    EXPECT_EQ(a->datos->periferico, 1u);
    EXPECT_EQ(matrsime_valor(a->datos->dep, 0, 1), 1);
    ASSERT_EQ(a->familias.size(), 2u);
    EXPECT_EQ(a->familias[0]->dibujos.size(), 2u);
    EXPECT_DOUBLE_EQ(a->familias[0]->caj->ancho, 18.0);
    EXPECT_DOUBLE_EQ(a->familias[0]->caj->alto, 6.0);
    EXPECT_EQ(a->familias[0]->dibujos[1]->alinear_con_anterior, 1);
    EXPECT_DOUBLE_EQ(a->familias[1]->caj->ancho, 0.0);
    EXPECT_EQ(s->num_total_dibujos, 3u);
    superfam_libera_famiarrays(s, CIERTO);
    superfam_destruye(&s);
    tablarray_libera(&tablas);
    formarray_destruye(&formatos);
}

}   // namespace
