# md_stage_includes(<name> <base> <paths...>): an include root of its own under the build
# folder, holding links to the given files or folders (relative to <base>). A target that
# adds this root as its include directory sees those headers under their usual names and
# no others of <base>. Sets MD_STAGED_<name> to the root.
function(md_stage_includes name base)
  set(root ${CMAKE_BINARY_DIR}/staged/${name})
  foreach(rel ${ARGN})
    get_filename_component(dir ${root}/${rel} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    if(NOT EXISTS ${root}/${rel})
      file(CREATE_LINK ${base}/${rel} ${root}/${rel} SYMBOLIC)
    endif()
  endforeach()
  set(MD_STAGED_${name} ${root} PARENT_SCOPE)
endfunction()

# Hidden by default: only what carries HISTORYDATA_EXPORT leaves the module's library.
function(md_hidden_visibility target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
