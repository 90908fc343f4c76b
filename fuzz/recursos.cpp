// recursos.cpp - fuzz target of the resource sets (recurgen.h): the input
// is the set's base file FZ.r00; every record its headers name (the first
// sixteen) is read with the reader of its kind: menus, dialogs (raw: no
// windows), strings and icons.
#include <cstdint>
#include <utility>
#include <vector>

#include "dialogos.h"
#include "fz_gancho.h"
#include "iconos.h"
#include "menures.h"
#include "recurgen.h"

#define BASE "/usr/VELK/FUZZ/FZ.r00"   // no language: the path is the file

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/FUZZ/FZ.r00", datos, tam)) return 0;
    static std::vector<std::pair<int16_t, int16_t>> registros;
    registros.clear();
    for (size_t p = 0; p + 8 <= tam && registros.size() < 16;) {
        const int16_t tipo = (int16_t)(datos[p] | datos[p + 1] << 8);
        const int16_t id = (int16_t)(datos[p + 2] | datos[p + 3] << 8);
        const size_t largo = (size_t)(datos[p + 6] | datos[p + 7] << 8);
        registros.emplace_back(tipo, id);
        p += 8 + largo;
    }
    fz_lee([] {
        for (const auto &[tipo, id] : registros) {
            switch (tipo) {
            case rs_MENU: mnu_LiberaMenu(res_LeeMenu(BASE, id, RES_IDIOMA_NINGUNO)); break;
            case rs_DIALOGO: dlg_LiberaDlog((qdlog)res_LeeRecurso(BASE, rs_DIALOGO_RAW, id, RES_IDIOMA_NINGUNO)); break;
            case rs_STRING: {
                qstrs s = res_LeeCadenas(BASE, id, RES_IDIOMA_NINGUNO);
                if (s != NULL) {
                    for (uint16_t i = 0; i < res_NumCadenas(s) && i < 4; i++) (void)res_GetCadena(s, i);
                    res_LiberaCadenas(s);
                }
                break;
            }
            case rs_ICONO: {
                qicon i = res_LeeIcono(BASE, id, RES_IDIOMA_NINGUNO);
                if (i != NULL) ico_Libera(i);
                break;
            }
            default: break;
            }
        }
    }, [] { res_ReiniciaModulo(); });
    return 0;
}
