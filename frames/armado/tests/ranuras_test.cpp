// Tests of the frame slots of the slab model filled with the frame layer's
// own functions: through the table a stored frame is read, its spans
// counted and named, written back and freed.
#include <gtest/gtest.h>

#include <filesystem>

#include "losas.h"
#include "obra.h"
#include "obrafich.h"
#include "portico.h"
#include "prueba_obra.h"
#include "prueba_portico.h"
#include "velkstr.h"
#include "vigfich.h"
#include "vigtramo.h"

namespace {

class Ranuras : public PruebaObra {};

TEST_F(Ranuras, LaTablaDeLosasNombraLosTramosDeUnPorticoGuardado)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
    const char *obra = "C:\\usr\\VELK\\Q8W\\DATOS\\CASA.q8e";
    ASSERT_TRUE(vig_abre_fichero_porticos(obra));
    struct portico *p = prueba_portico_crea(2, 4, 3, "P1");
    ASSERT_TRUE(vig_graba_portico(p, 1, 1));
    vig_libera_portico(p);

    funciones_losas_t f{};
    f.vig_lee_portico = vig_lee_portico;
    f.vig_num_tramos_portico = vig_num_tramos_portico;
    f.vig_tramo_portico = vig_tramo_portico;
    f.vig_pon_nombre_tramo = vig_pon_nombre_tramo;
    f.vig_graba_portico = vig_graba_portico;
    f.vig_libera_portico = vig_libera_portico;
    losas_registra_funciones(&f);
    const funciones_losas_t *r = losas_funciones();
    struct portico *q = r->vig_lee_portico(1, 1);
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(r->vig_num_tramos_portico(q), 2);
    r->vig_pon_nombre_tramo(r->vig_tramo_portico(q, 1), "V102");
    EXPECT_TRUE(r->vig_graba_portico(q, 1, 1));
    r->vig_libera_portico(q);
    losas_libera_funciones();

    q = vig_lee_portico(1, 1);
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->tramo[1].numNombres, 1);
    EXPECT_STREQ(q->tramo[1].nombre[0], "V102");
    EXPECT_STREQ(q->tramo[0].nombre[0], "T1");
    vig_libera_portico(q);
    vig_cierra_fichero_porticos();
}

}  // namespace
