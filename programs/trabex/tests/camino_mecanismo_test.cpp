// The calculation from TRABEX on a job that is a mechanism: the example
// job's one-way variant with every beam pinned at its ends, so that a node
// where two beams bear on each other can move vertically with no
// stiffness.  TRABEX started by OSTRUM as GAVRIN starts it, on the last
// job, in one recorded session: the calculation row with its first option;
// DRUMEL runs TAKRA and NOLTRA, GALEND stops with its mechanism message
// naming the node, DRUMEL ends the road; TRABEX comes back on the job and
// shows which step stopped and why in a box the session answers; the job
// reads back uncalculated, no result file is left and every file of the
// job, its main file and its floors, is byte for byte what it was.
// Headless and on a private X server.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "obra.h"
#include "obrafich.h"
#include "param.h"
#include "prueba_ejemplo_mecanismo.h"
#include "prueba_sesion.h"
#include "servidor_x_prueba.h"
#include "camino_trabex.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkio.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
// the node the solver names: where two pinned beams of the first floor
// meet away from any column
const char *const LUGAR = "Mecanismo: desplazamiento Z libre (grado 79) en el nudo 27, cota 4.00, (6.00, 15.00)";

class CaminoMecanismo : public CaminoTrabex {
protected:
    // The calculation row and its first option (the panel check runs on
    // the next event, a click on the plan), TRABEX hands over; back on the
    // job, the box that says why the road stopped, the window closed and
    // the job saved.
    static GuionSesion calcula_y_sale()
    {
        GuionSesion g = guion_calcula();
        g.cierra().clic_aceptar(-1);
        return g;
    }

    ResultadoSesion corre(const GuionSesion &g, const char *ventanas) { return corre_lanzador(g, ventanas, false); }

    // The same session once with the test tree's stand-in as the driver,
    // which runs no step: the job as the floor program saves it when it
    // hands over and comes back with nothing calculated.  The variant's
    // builder leaves the dimension lines' references to the removed wall,
    // which the program renews on its first save; that is no part of the
    // calculation.
    void graba_sin_calcular()
    {
        const std::filesystem::path drumel = unidad.en("usr/VELK/win32/drumel"), real = unidad.en("drumel.real");
        std::filesystem::rename(drumel, real);
        std::filesystem::create_symlink(PASO_SIMULADO, drumel);
        ResultadoSesion r = corre(calcula_y_sale(), "headless");
        std::filesystem::remove(drumel);
        std::filesystem::rename(real, drumel);
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        ASSERT_NE(r.ficheros[MENSAJES].find("No hay registro del c\xA0lculo"), std::string::npos) << r.ficheros[MENSAJES];
    }

    void se_detiene_en_el_mecanismo(const char *ventanas);
};

void CaminoMecanismo::se_detiene_en_el_mecanismo(const char *ventanas)
{
    ASSERT_TRUE(prueba_mecanismo_vigas_articuladas(OBRA));
    graba_sin_calcular();
    const std::map<std::string, std::string> antes = ficheros_obra();
    ResultadoSesion r = corre(calcula_y_sale(), ventanas);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    // the solver's own report of the failure, and nothing else
    EXPECT_EQ(r.ficheros[ERRORES].find("- C:\\usr\\VELK\\win32\\galend "), 0u) << r.ficheros[ERRORES];
    EXPECT_NE(r.ficheros[ERRORES].find(std::string("\"") + LUGAR), std::string::npos) << r.ficheros[ERRORES];
    // GALEND stopped the road with its reason, naming the node; nothing
    // after it ran
    const std::string reg = registro();
    EXPECT_EQ(reg.substr(0, reg.find("galend,")), "drumel/takra,0,/noltra,0,/") << reg;
    EXPECT_NE(reg.find(std::string("/galend,4,") + LUGAR), std::string::npos) << reg;
    EXPECT_EQ(reg.substr(reg.size() - 7), "/fin,4/") << reg;
    EXPECT_EQ(reg.find("kirvo"), std::string::npos) << reg;
    EXPECT_EQ(reg.find("kondra"), std::string::npos) << reg;
    // the box the user answered back on the job: the step, its code, the
    // solver's own words and where, and the job's state
    const std::string &m = r.ficheros[MENSAJES];
    EXPECT_NE(m.find(std::string("El c\xA0lculo se ha detenido en galend (c\xA2" "digo 4): ") + LUGAR), std::string::npos)
        << m;
    EXPECT_NE(m.find("La obra queda sin calcular."), std::string::npos) << m;
    // the session played to its end across the programs
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/programa.cfg")));
    // uncalculated, no result file, nothing of the job changed
    EXPECT_EQ(resultados_en_disco(), std::vector<std::string>{});
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    EXPECT_FALSE(vdefObra.calculada);
    EXPECT_FALSE(vdefObra.con_resultados);
    obra_libera(&vdefObra);
    const std::map<std::string, std::string> despues = ficheros_obra();
    for (const auto &[nombre, contenido] : antes) {
        auto d = despues.find(nombre);
        ASSERT_NE(d, despues.end()) << nombre;
        EXPECT_TRUE(d->second == contenido) << nombre << " ha cambiado";
    }
}

TEST_F(CaminoMecanismo, GalendNombraElNudoYLaObraQuedaSinCalcular)
{
    se_detiene_en_el_mecanismo("headless");
}

TEST_F(CaminoMecanismo, GalendNombraElNudoYLaObraQuedaSinCalcularEnX11)
{
    ServidorX x;
    if (!x.arranca()) FAIL() << x.error();
    EntornoPrueba pantalla("DISPLAY", x.pantalla().c_str());
    se_detiene_en_el_mecanismo("x11");
}

}  // namespace
