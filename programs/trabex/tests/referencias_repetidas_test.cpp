// Repeated column references flagged on the plan, from TRABEX: the example
// job with its second column given the first one's reference; the column
// row's references operation (its note accepted) left with the end key
// warns of the repeated references (#1245#) and stays, the two columns
// flagged.  The picture taken while they are flagged (the build of the
// program that pictures them) shows both in a colour no other column has;
// the operation then cancelled (the same warning) and the window closed,
// the last picture shows no column in that colour.  The same session
// without the repeated reference runs through without a warning.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cotas.h"
#include "fobra.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

struct Pilar {
    double x = 0, y = 0;
};

class TrabexReferenciasRepetidas : public SesionEjemplo {
protected:
    std::vector<Pilar> pilares;
    // The job's columns, and the second one's reference made the first's.
    void repite_referencia()
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        ASSERT_GE(vdefObra.numPilares, 3);
        for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
            Pilar p;
            cota_xy_punto(vdefObra.pilar[i].punto, &vdefObra.puntos->PunBase, &p.x, &p.y);
            pilares.push_back(p);
        }
        cad_libera(vdefObra.pilar[1].ref);
        vdefObra.pilar[1].ref = cad_duplica(vdefObra.pilar[0].ref);
        obra_graba(&vdefObra);
        obra_libera(&vdefObra);
    }
    ResultadoSesion corre_programa(const GuionSesion &g, const char *programa)
    {
        prepara_sesion(unidad, g);
        for (const char *f : {"SESIONES/DATOS/MARCADOS.PNG", "SESIONES/DATOS/MARCADOS.TXT"})
            std::filesystem::remove(unidad.en(f));
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon(CONF_CAPTURA, "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", programa, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES, CONF_CAPTURA_ZONAS, CONF_CAPTURA_PNG,
                                        PRUEBA_CAPTURA_MARCADOS_ZONAS});
    }
    // Into the mode; the references operation (its note, as every
    // information box of a test run, only logged), a click on an empty
    // place, with repeated references the end key (the warning), another
    // click on an empty place, out of the mode (the operation cancelled:
    // with repeated references the warning again) and the window closed.
    static GuionSesion guion(bool repetidas)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        if (repetidas) g.clic_aceptar(-1);
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 9);
        g.clic_en_planta(2.75, 2.5);
        if (repetidas) g.clic(1, 1, '2');
        g.clic_en_planta(2.75, 3.0);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

TEST_F(TrabexReferenciasRepetidas, LosPilaresDeReferenciaRepetidaSeVenMarcados)
{
    conf_lee_internacional(NULL);
    ResultadoSesion r0 = corre_programa(guion(false), TRABEX_PROGRAMA);
    ASSERT_EQ(r0.codigo, 0) << r0.ficheros[ERRORES] << r0.ficheros[MENSAJES];
    const std::string aviso = msg_texto("/usr/VELK/Q8W/ENTPIL2", 1245);
    EXPECT_EQ(r0.ficheros[MENSAJES].find(aviso), std::string::npos) << r0.ficheros[MENSAJES];
    repite_referencia();
    ResultadoSesion r1 = corre_programa(guion(true), TRABEX_CAPTURAS);
    ASSERT_EQ(r1.codigo, 0) << r1.ficheros[ERRORES] << r1.ficheros[MENSAJES];
    EXPECT_EQ(r1.ficheros[ERRORES], "");
    EXPECT_NE(r1.ficheros[MENSAJES].find(aviso), std::string::npos) << r1.ficheros[MENSAJES];
    ASSERT_FALSE(r1.ficheros[PRUEBA_CAPTURA_MARCADOS_ZONAS].empty()) << "no picture while the columns are flagged";
    const CapturaPlano acabada(r1);
    const CapturaPlano marcados(r1.ficheros[PRUEBA_CAPTURA_MARCADOS_ZONAS], PRUEBA_CAPTURA_MARCADOS_PNG);
    ASSERT_TRUE(acabada.leida());
    ASSERT_TRUE(marcados.leida());
    const double r = 0.2;
    std::set<uint32_t> otros;
    for (size_t i = 2; i < pilares.size(); i++) {
        const std::vector<uint32_t> z = marcados.zona(pilares[i].x, pilares[i].y, r);
        otros.insert(z.begin(), z.end());
    }
    // the flag's colours: those no other column shows that fill a good part
    // of both flagged columns
    std::map<uint32_t, int> cuenta[2];
    for (size_t i = 0; i < 2; i++)
        for (uint32_t c : marcados.zona(pilares[i].x, pilares[i].y, r))
            if (otros.count(c) == 0) cuenta[i][c]++;
    std::set<uint32_t> propios;
    for (auto [c, n] : cuenta[0])
        if (n >= 5 && cuenta[1][c] >= 5) propios.insert(c);
    EXPECT_FALSE(propios.empty()) << "the flagged columns in their flag's colour";
    // the operation and the check over, no column keeps it
    for (size_t i = 0; i < pilares.size(); i++)
        for (uint32_t c : acabada.zona(pilares[i].x, pilares[i].y, r))
            EXPECT_EQ(propios.count(c), 0u) << "column " << i << " left flagged";
}

}  // namespace
