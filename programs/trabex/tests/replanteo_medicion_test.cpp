// TRABEX's batch plans ("/IMPRIMIR") on the example job with a setting-out
// plan of groups 1 and 2 by group asking for the measurement table: each
// group's drawing enters the table "ME01GR<gg>" as its own part, titled
// "Med. <drawing's title>", before the floor, and the printed sheets hold
// the table's title for each group; each sheet is read by ezdxf without
// an audit error; on both display backends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hojas_replanteo_medicion.h"
#include "planos.h"
#include "planos_en_lote.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "tplopc.h"
#include "unidad_trabex.h"
#include "velkspy.h"
#include "ventanas_sesion.h"

namespace {

class TrabexReplanteoConMedicion : public UnidadEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void escribe_lista()
    {
        plano_t p = {};
        p.tipo = PLANO_REPLANTEO;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 2;
        p.dibujar = CIERTO;
        p.u.pl_replanteo.por_grupo = 1;
        p.u.pl_replanteo.primero = 1;
        p.u.pl_replanteo.ultimo = 2;
        p.u.pl_replanteo.divEscala = 50;
        p.u.pl_replanteo.con_medicion_forjados = 1;
        ASSERT_TRUE(prueba_graba_un_plano(p));
    }
};

TEST_P(TrabexReplanteoConMedicion, CadaHojaConLaTablaDeSuGrupo)
{
    VENTANAS_DE_SESION(GetParam());
    prueba_instala_perifericos(unidad);
    escribe_lista();
    ResultadoSesion r = prueba_planos_en_lote(unidad, "/IMPRIMIR", GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    comprueba_hojas_de_replanteo(unidad);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexReplanteoConMedicion, ::testing::Values("headless", "x11"));

}   // namespace
