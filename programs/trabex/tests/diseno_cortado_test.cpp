// TRABEX killed while it saves the columns it has just designed: the
// design of the calculated example job is kept in the job file (each
// span's bars), which the program writes under a temporary name and then
// swaps for the old one (the old kept as the backup).  A stop at either
// step leaves on the drive what the next start must cope with: a part of
// the designed job under the temporary name beside the old job, or no
// file under the job's name, the old job under the backup name and the
// whole designed one under the temporary name; a half-written group file
// beside either.  The next start opens the old job whole (not designed, as
// before the killed run), the design runs again, and the job saved on
// leaving holds the same bars as an uncut run gave; every group reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "descpiez.h"
#include "fichplan.h"
#include "obra.h"
#include "obtramo.h"
#include "planta.h"
#include "progvar.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

class TrabexDisenoCortado : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    // Each column's designed spans as text (kind, bars and ties of every
    // span), "-" for a column without results; empty when the job cannot
    // be read.
    static std::vector<std::string> armados()
    {
        std::vector<std::string> v;
        con_obra_ejemplo([&](obra_t &o) {
            for (uint16_t i = 0; i < o.numPilares; i++) {
                const pilar_t *p = &o.pilar[i];
                std::ostringstream s;
                if (p->result == NULL) s << "-";
                for (uint16_t t = 0; p->result != NULL && t < obtramo_num_tramos(p); t++) {
                    const tramo_result_t *r = obtramo_resultado(p, t);
                    if (r == NULL) {
                        s << "?;";
                        continue;
                    }
                    s << r->tipoPil << (r->insuficiente ? "!" : "") << ":";
                    if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR)
                        s << +r->rc.barras.numBarras << "/" << +r->rc.barras.indDiam << " e" << +r->rc.estrC.indDiam << "@"
                          << r->rc.estrC.separacion;
                    else
                        s << +r->rr.esq.numBarras << "/" << +r->rr.esq.indDiam << " " << +r->rr.caraX.numBarras << "/"
                          << +r->rr.caraX.indDiam << " " << +r->rr.caraY.numBarras << "/" << +r->rr.caraY.indDiam << " e"
                          << +r->rr.estrR.indDiam << "@" << r->rr.estrR.separacion;
                    s << ";";
                }
                v.push_back(s.str());
            }
        });
        return v;
    }
    // The session: the calculation row's re-reinforcement, the window closed.
    static GuionSesion disena()
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

TEST_P(TrabexDisenoCortado, ElSiguienteArranqueAbreLaObraYElDisenoSeRepite)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));
    // the first column heavily loaded, the others lightly, so the columns
    // differ in their bars
    ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t pilar, uint16_t, uint16_t) {
        return pilar == 0 ? prueba_conjunto_t{{100.0, 0.1, 0.1}} : prueba_conjunto_t{{5.0, 0.1, 0.1}};
    }));
    const std::filesystem::path datos = unidad.en("usr/VELK/Q8W/DATOS");
    const std::filesystem::path q8e = datos / "EJEMPLO.Q8E", respaldo = datos / "EJEMPLO.Q8$",
                                temporal = datos / "EJEMPLO.TM$", grupo_tmp = dat / "GR002.TMP";
    const std::string sin_disenar = UnidadPrueba::lee(q8e);
    const std::vector<std::string> antes = armados();
    ASSERT_FALSE(antes.empty());
    for (const std::string &a : antes) ASSERT_EQ(a, "-");

    // the uncut run: what the design gives and the designed job's file
    ResultadoSesion r = corre(disena(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    ASSERT_EQ(r.ficheros[ERRORES] + r.ficheros[MENSAJES], "");
    const std::vector<std::string> disenados = armados();
    ASSERT_EQ(disenados.size(), antes.size());
    for (const std::string &a : disenados) EXPECT_NE(a.find(':'), std::string::npos) << a;
    EXPECT_NE(disenados[0], disenados[1]);   // the loaded column has more steel
    const std::string disenada = UnidadPrueba::lee(q8e);
    ASSERT_NE(disenada, sin_disenar);

    struct Caso {
        const char *nombre;
        bool con_nombre;   // the job's name still holds the old file
        bool entera;       // the temporary holds the whole designed job
    } casos[] = {{"al escribir", true, false}, {"entre los renombres", false, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        UnidadPrueba::escribe(respaldo, sin_disenar);
        std::filesystem::remove(q8e);
        if (c.con_nombre) UnidadPrueba::escribe(q8e, sin_disenar);
        UnidadPrueba::escribe(temporal, c.entera ? disenada : disenada.substr(0, disenada.size() / 2));
        UnidadPrueba::escribe(grupo_tmp, "\x01 cortado");
        ResultadoSesion s = corre(disena(), GetParam());
        EXPECT_EQ(s.codigo, 0) << s.ficheros[ERRORES] << s.ficheros[MENSAJES];
        EXPECT_EQ(s.ficheros[ERRORES] + s.ficheros[MENSAJES], "");
        ASSERT_TRUE(std::filesystem::exists(q8e));
        EXPECT_EQ(armados(), disenados);
        EXPECT_FALSE(std::filesystem::exists(temporal));
        uint16_t grupos = 0;
        ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) { grupos = o.numGrupos; }));
        for (uint16_t n = 1; n <= grupos; n++) {
            SCOPED_TRACE(n);
            conf_lee_internacional(NULL);
            obra_crea(&vdefObra, CIERTO, CIERTO);
            vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
            ASSERT_TRUE(obra_lee(&vdefObra, NULL));
            planta_uni_t *pl = fpl_lee_grupo(n, 0);
            EXPECT_NE(pl, nullptr);
            if (pl != nullptr) pl_borra(pl);
            obra_libera(&vdefObra);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexDisenoCortado, ::testing::Values("headless", "x11"));

}  // namespace
