// banco_lista_dibujos.h - a large job's composition list for the composition
// benchmarks: about 400 drawings in 30 families over two distributions (two
// DXF devices, A0 and A1), the sizes of floor plans, column details, legends
// and tables in turn, families in pairs sharing sheets.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "banco_unidad.h"
#include "velkspy.h"
#include "velkconf.h"
#include "velkperi.h"

#include "prueba_dibujos_lst.h"

// The list: distribution d of nf families, each of nd drawings.
inline std::string banco_lista_dibujos()
{
    const double medidas[4][2] = {{60, 40}, {8, 8}, {15, 12}, {21, 9}};
    std::string s = "VELK3D/BANCO\n2\n";
    unsigned clave = 1;
    const int familias[2] = {20, 10};
    for (int d = 0; d < 2; d++) {
        const int nf = familias[d];
        s += "Distribucion " + std::to_string(d) + "\n" + std::to_string(d) + "\n" + std::to_string(nf) + "\n";
        for (int i = 0; i + 1 < nf; i++) {   // families in pairs share sheets
            for (int j = i + 1; j < nf; j++) s += std::string(j > i + 1 ? "," : "") + (j == i + 1 && i % 2 == 0 ? "1" : "0");
            s += "\n";
        }
        for (int f = 0; f < nf; f++) {
            const int nd = 13 + (f % 3 == 0 ? 1 : 0);
            s += std::to_string(nd) + ", 18.000000, 6.000000, <VACIO>\n0\n";
            for (int k = 0; k < nd; k++, clave++) {
                const double *m = medidas[(f + k) % 4];
                entrada_lst e;
                e.nombre = "D" + std::to_string(clave);
                pieza_lst p;
                p.contorno = prueba_rectangulo_lst(0, 0, m[0] * (1.0 + 0.01 * (k % 7)), m[1]);
                p.nombre_contorno = e.nombre;
                p.fichero = "/usr/VELK/PLANOS/D" + std::to_string(clave) + ".FPL";
                p.clave = 0;
                e.piezas.push_back(p);
                s += prueba_entrada_lst(e);
            }
        }
    }
    return s;
}

// The benchmark's drive for a composition: the installation's catalogs and
// plans folders, two DXF devices (A0 and A1), the job's folder (carpeta,
// relative to the drive) and the large list as the run's DIBUJOS.LST.
inline void banco_prepara_composicion(BancoUnidad &u, const char *carpeta)
{
    u.copia_de_la_construida(VELK_UNIDAD_BUILD_DIR, {"BRALDEN", "PLANOS"});
    Internacional.idioma = 1;
    perif_formatos_defecto();
    lista_perifericos_t l = {};
    l.numero = 2;
    l.lista = static_cast<periferico_t *>(mem_calloc(2, sizeof(periferico_t)));
    for (uint16_t i = 0; i < 2; i++) {
        periferico_t &d = l.lista[i];
        snprintf(d.nombre, sizeof d.nombre, "DXF %u", (unsigned)i);
        d.tipo = PT_DXF;
        d.formato = i;   // A0, A1
        snprintf(d.dxf.directorio, sizeof d.dxf.directorio, "%s", "\\CAD");
        d.dxf.divEscala = 100;
        snprintf(d.dxf.phi, sizeof d.dxf.phi, "%s", "%%c");
        snprintf(d.dxf.tipoLetra, sizeof d.dxf.tipoLetra, "%s", "monotxt");
    }
    perif_graba_perifericos(&l);
    perif_libera_perifericos(&l);
    std::filesystem::create_directories(u.en(carpeta));
    std::filesystem::create_directories(u.en("usr/VELK/TEMPORAL"));
    FILE *f = fopen(u.en("usr/VELK/TEMPORAL/DIBUJOS.LST").c_str(), "wb");
    const std::string t = banco_lista_dibujos();
    fwrite(t.data(), 1, t.size(), f);
    fclose(f);
}
